#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Physics/Collider.h"

namespace lk {

/// Who steps the simulation. The game has no moving bodies, so queries answer the same in either mode.
enum class SimulationMode : std::uint8_t { FixedStep, Script };

namespace Physics {

/// The front collider that a ray from the eye through the point meets, if any.
Ref<Collider> Raycast(Vec2 worldPoint, LayerMask mask = kAllLayers);
std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, LayerMask mask = kAllLayers);

SimulationMode GetSimulationMode();
void SetSimulationMode(SimulationMode mode);

}  // namespace Physics
}  // namespace lk
