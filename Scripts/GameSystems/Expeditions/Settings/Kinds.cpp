/*
 * Gathers the settings classes of expeditions in one KindList.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionBattles.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionDifficultSettings.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionMapSettings.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionStats.h"

namespace lk {
namespace {

// Nothing refers to this constant by name, so its whole effect lies in its type and construction.
const KindList<ExpeditionBattles, ExpeditionDifficultSettings, ExpeditionMapSettings, ExpeditionStats> kKinds;

}  // namespace
}  // namespace lk
