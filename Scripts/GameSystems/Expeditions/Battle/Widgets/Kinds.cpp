/*
 * Names the nine widget component types of this folder in one KindList, the serialization side's
 * list of kinds.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/BuffsWidgets.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/CreatureIntentionInfoShower.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/CreatureViewSelector.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/CreatureWidget.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/IntentionWidget.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/KeepInSight.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/PivotController.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/SpeechWidget.h"

namespace lk {

namespace {

// Nothing here reads kKinds; the template arguments are what count, so a new widget type has to be
// added to them. The unnamed namespace keeps the name local, so a kKinds defined elsewhere does
// not clash at link time.
const KindList<CreatureWidget, BuffsWidgets, BuffWidget, IntentionWidget, SpeechWidget, CreatureViewSelector,
               PivotController, CreatureIntentionInfoShower, KeepInSight>
    kKinds;

}  // namespace

}  // namespace lk
