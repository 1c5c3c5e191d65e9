/*
 * Names the panels, widgets and pooled rows of the match interface in one KindList for the
 * engine's serialization. A new component type here has to be added to it.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/UI/HUD/ResourcesButton.h"
#include "Scripts/UI/Match3/ChipUITarget.h"
#include "Scripts/UI/Match3/ItemResultUI.h"
#include "Scripts/UI/Match3/Match3HUD.h"
#include "Scripts/UI/Match3/Match3Results.h"
#include "Scripts/UI/Match3/PunchText.h"
#include "Scripts/UI/Match3/TurnChargerWidget.h"

namespace lk {

namespace {

const KindList<Match3HUD, Match3Results, ChipUITarget, TurnChargerWidget, ItemResultUI, PunchText, ResourcesButton>
    kKinds;

}  // namespace

}  // namespace lk
