/*
 * Answers point and box queries by walking the live colliders, skipping those outside the layer
 * mask. A point query keeps one front collider as it goes, while a box query gathers each overlap.
 * Neither one reads the simulation mode kept here.
 */
#include "Engine/Physics/Physics.h"

namespace lk::Physics {
namespace {

SimulationMode simulationMode = SimulationMode::FixedStep;

float AreaOf(const Collider& collider) {
  const Vec2 size = collider.Bounds().Size();
  return size.x * size.y;
}

// The higher order wins, then the smaller bounds: at equal order, area 4 lies in front of area 9.
// On a full tie `a` wins, so Raycast keeps the later collider.
bool IsInFront(const Collider& a, const Collider& b) {
  return a.Order() != b.Order() ? a.Order() > b.Order() : AreaOf(a) <= AreaOf(b);
}

}  // namespace

Ref<Collider> Raycast(Vec2 worldPoint, LayerMask mask) {
  Collider* front = nullptr;
  for (Collider* collider : Collider::Live()) {
    if (!collider->IsIn(mask) || !collider->Contains(worldPoint)) continue;
    if (!front || IsInFront(*collider, *front)) front = collider;
  }
  return front;
}

std::vector<Ref<Collider>> OverlapBox(Vec2 center, Vec2 size, LayerMask mask) {
  std::vector<Ref<Collider>> found;
  for (Collider* collider : Collider::Live()) {
    if (collider->IsIn(mask) && collider->Overlaps(Rect::FromCenter(center, size))) found.emplace_back(collider);
  }
  return found;
}

SimulationMode GetSimulationMode() { return simulationMode; }
void SetSimulationMode(SimulationMode mode) { simulationMode = mode; }

}  // namespace lk::Physics
