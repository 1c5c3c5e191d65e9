/*
 * Lists the kinds of the battle view for the engine's serialization, as two constants local to
 * this file.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleCheatPart.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleStateManager.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/Battlefield.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CardVisuals.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"

namespace lk {

namespace {

const KindList<BattleView, BattleVisualCore, Battlefield, BattleStateManager, BattleCheatPart, CreatureView> kParts;
// These are the card visuals that implement IActionVisual; they are listed apart from the scene
// parts above.
const KindList<DirectionAction, MeleeAction, ProjectileAction> kVisualisations;

}  // namespace

}  // namespace lk
