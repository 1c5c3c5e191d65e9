#pragma once

#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionMapRoot.h"
#include "Scripts/GameSystems/Expeditions/Visual/AVisualCorePart.h"

namespace lk {

/// Plays the steps of a run: events, loot, and the start and the result of a battle.
class MapVisualCore final : public AVisualCorePart<ExpeditionMapRoot> {};

}  // namespace lk
