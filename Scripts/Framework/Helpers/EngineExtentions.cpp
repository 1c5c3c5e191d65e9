#include "Scripts/Framework/Helpers/EngineExtentions.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/UIRect.h"

namespace lk {

bool Approximately(float value, float other) {
  const float tolerance = 1e-6F * std::max(std::abs(value), std::abs(other));
  return std::abs(other - value) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

Vec2Int ToVectorInt(Vec2 vector, int divideMult) {
  const Vec2 cells = vector / static_cast<float>(divideMult);
  return {CeilToInt(cells.x), CeilToInt(cells.y)};
}

Vec2 RectToRectPosition(const UIRect& sourceParent, Vec2 local, const UIRect& newParent) {
  return newParent.Owner().ToLocal(sourceParent.Owner().ToWorld(local));
}

bool NearerAs(const SceneObject& source, const SceneObject& target, float xRange) {
  return std::abs(source.Position().x - target.Position().x) < xRange;
}

Vec2 LeftTopPoint(const Collider& collider) {
  const Rect bounds = collider.Bounds();
  return {bounds.min.x, bounds.max.y};
}

Vec2 RightTopPoint(const Collider& collider) { return collider.Bounds().max; }

int GetCurrentFrame(const Animator& animator) {
  const AnimatorStateInfo state = animator.CurrentState(0);
  const float loops = state.IsLooping ? std::floor(state.NormalizedTime) : 0;
  return TruncateToInt((state.NormalizedTime - loops) * state.Length);
}

float RandomUtility::RandomRange(Vec2 range) { return Random::Global().NextFloat(range.x, range.y); }

bool RandomUtility::IsDoChance(float chance) { return Random::Global().NextFloat() < chance; }

}  // namespace lk
