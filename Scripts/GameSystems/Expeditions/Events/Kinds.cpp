/*
 * Lists this folder's event actions, prepares, values, map points and the event asset as the
 * template arguments of one constant. Nothing here refers to kKinds by name, so its effect comes
 * from its being constructed.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/Expeditions/Events/EventActions.h"
#include "Scripts/GameSystems/Expeditions/Events/EventCardActions.h"
#include "Scripts/GameSystems/Expeditions/Events/EventValues.h"
#include "Scripts/GameSystems/Expeditions/Events/ExpeditionEvent.h"
#include "Scripts/GameSystems/Expeditions/Events/MapEvents.h"
#include "Scripts/GameSystems/Expeditions/Events/MiniGameActions.h"
#include "Scripts/GameSystems/Expeditions/Events/RetiredEventKinds.h"

namespace lk {
namespace {

// A type listed here needs its header included above, and those nested in MapEvents need that
// qualifier.
const KindList<MiniGameArrow, MiniGamePath, MiniGamePipe, MiniGameTub, AddCardAction, AddTempBuff,
               MapEvents::BattleEvent, CardRemoveAction, CardSelection, ChangeTurns, MapEvents::ConditionEvent,
               DealDamage, EventMathematics, ExpeditionEvent, GiveLoot, GiveResources, HealHero, JourneyEnd,
               RandomAction, SelectionCount, SimpleEventValue, StartBattle, MapEvents::TextEvent, TurnsCondition>
    kKinds;

}  // namespace
}  // namespace lk
