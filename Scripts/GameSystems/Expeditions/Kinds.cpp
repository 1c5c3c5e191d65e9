/*
 * Lists the types of the expedition system in one file-local KindList constant, built with the
 * program's other statics rather than by a call.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionActions.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionLocationPoint.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"

namespace lk {
namespace {

const KindList<ExpeditionLocationPoint, ExpeditionsCore, OpenItemsShop, RunExpeditionEvent, RunForcedExpedition,
               StartExpedition>
    kKinds;

}  // namespace
}  // namespace lk
