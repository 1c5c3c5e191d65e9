/*
 * Gathers the part classes of the battle HUD as template arguments of one `KindList` constant,
 * whose internal linkage keeps its name from clashing with the `kKinds` of another directory.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/CardsHand.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/CreatureTooltip.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/HandLayout.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/ManaWidget.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/UIBuffsController.h"

namespace lk {

namespace {

const KindList<BattleHUDPanel, CardsHand, CardInHandUI, HandLayout, ManaWidget, UIBuffsController, UIBuffWidget,
               CreatureTooltip>
    kKinds;

}  // namespace

}  // namespace lk
