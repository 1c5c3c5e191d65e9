#pragma once

#include <utility>

#include "Engine/Core/Color.h"
#include "Engine/Scene/SceneObject.h"

// One-line conveniences over the engine's types. A range is a vector of its least and its greatest value.
namespace lk {

class Animator;
class Collider;
class UIRect;

/// `b` when `a` is missing or destroyed.
template <class TRef>
TRef Or(const TRef& a, const std::type_identity_t<TRef>& b) {
  return a ? a : b;
}

constexpr Color GetWithAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
constexpr Vec2 SetX(Vec2 vector, float x) { return {x, vector.y}; }
constexpr Vec2 SetY(Vec2 vector, float y) { return {vector.x, y}; }

constexpr bool InRange(Vec2Int range, int value) { return range.x <= value && value <= range.y; }
constexpr bool InRange(Vec2 range, float value) { return range.x <= value && value <= range.y; }

/// Equal to within a millionth of the larger magnitude.
bool Approximately(float value, float other);
/// How many cells of side `divideMult` the vector reaches into.
Vec2Int ToVectorInt(Vec2 vector, int divideMult);

/// A point of one rectangle's space in that of another.
Vec2 RectToRectPosition(const UIRect& sourceParent, Vec2 local, const UIRect& newParent);
/// Looks at the horizontal distance only.
bool NearerAs(const SceneObject& source, const SceneObject& target, float xRange);
Vec2 LeftTopPoint(const Collider& collider);
Vec2 RightTopPoint(const Collider& collider);

/// The whole seconds played in the current state of the first layer, or in its current loop.
int GetCurrentFrame(const Animator& animator);

/// Listens to the click of one of the toolkit's plain buttons.
template <class TButton, class TOwner, class TMethod>
void AddListener(const Ref<TButton>& button, TOwner* owner, TMethod method) {
  button->OnClick.Add(owner, method);
}
template <class TButton, class TMethod>
void RemoveListener(const Ref<TButton>& button, const Object* owner, TMethod method) {
  button->OnClick.Remove(owner, method);
}

/// `currentValue` if it is set; else the only T on the component's object (or also on its active descendants).
/// Empty when there are none or several.
template <class T>
Ref<T> ValidateComponent(const Component& component, Ref<T> currentValue, bool isFindOnChildren) {
  if (currentValue) return currentValue;
  std::vector<Ref<T>> found;
  if (isFindOnChildren) {
    component.Owner().CollectComponentsInChildren(found);
  } else {
    for (const auto& sibling : component.Owner().Components()) {
      if (auto* match = dynamic_cast<T*>(sibling.get())) found.emplace_back(match);
    }
  }
  return found.size() == 1 ? found.front() : nullptr;
}

namespace RandomUtility {

float RandomRange(Vec2 range);
/// `chance` runs from 0 to 1.
bool IsDoChance(float chance);

}  // namespace RandomUtility

namespace MathfUtility {

/// 0 when `a` and `b` are equal.
constexpr float InverseLerpUnclamped(double a, double b, double value) {
  return a == b ? 0 : static_cast<float>((value - a) / (b - a));
}

}  // namespace MathfUtility
}  // namespace lk
