/*
 * Moves one property of a scene object through a pair of accessors, so that all kinds of property
 * share one path. `Open` picks the accessors, and the value found then becomes the rest. In each
 * frame `Request` leaves a key, and `Commit` turns it into a value, blends it and writes it if it
 * changed.
 */
#include "Engine/Animation/Channel.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/WorldLabel.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

namespace lk {
namespace {

/// A layout that writes a position back may round it; that is no move.
constexpr float kTolerance = 0.005f;

/// Valid for as long as the object lives.
struct Accessors {
  std::function<float()> get;
  std::function<void(float)> set;
};

// Writing one axis reads the whole vector first, so the other axis keeps what it has at that
// moment.
Accessors CoordinateOf(SceneObject& object, Vec2 (SceneObject::*get)() const, void (SceneObject::*set)(Vec2),
                       float Vec2::* axis) {
  return {[=, &object] { return (object.*get)().*axis; },
          [=, &object](float value) {
            Vec2 whole = (object.*get)();
            whole.*axis = value;
            (object.*set)(whole);
          }};
}

/// The alpha of the first of these components that the object has.
template <class First, class... Others>
Accessors AlphaOf(SceneObject& object) {
  if (const Ref<First> found = object.GetComponent<First>()) {
    return {[found] { return found->Alpha(); }, [found](float alpha) { found->SetAlpha(alpha); }};
  }
  if constexpr (sizeof...(Others) > 0) return AlphaOf<Others...>(object);
  // Empty accessors make `Open` return nothing.
  return {};
}

Accessors AccessorsOf(SceneObject& object, Channel::Property property) {
  using enum Channel::Property;
  switch (property) {
    case X:
    case Y:
      return CoordinateOf(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition,
                          property == X ? &Vec2::x : &Vec2::y);
    case ScaleX:
    case ScaleY:
      return CoordinateOf(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale,
                          property == ScaleX ? &Vec2::x : &Vec2::y);
    case Rotation:
      return {[&] { return object.LocalRotation(); }, [&](float degrees) { object.SetLocalRotation(degrees); }};
    case Alpha:
      return AlphaOf<CanvasGroup, Graphic, SpriteRenderer, WorldLabel>(object);
    case Active:
      return {[&] { return object.IsActive() ? 1.0f : 0.0f; }, [&](float value) { object.SetActive(value > 0); }};
  }
  return {};
}

}  // namespace

std::optional<Channel> Channel::Open(SceneObject& object, Property property) {
  auto [get, set] = AccessorsOf(object, property);
  if (!get) return std::nullopt;
  return Channel(object, property, std::move(get), std::move(set));
}

// `_rest` calls `_get`, so `_get` must stay declared before it in the class.
Channel::Channel(SceneObject& object, Property property, std::function<float()> get, std::function<void(float)> set)
    : _object(object),
      _property(property),
      _get(std::move(get)),
      _set(std::move(set)),
      _rest(_get()),
      _shown(_rest),
      _blendFrom(_rest) {}

void Channel::Commit(float blend) {
  // Taken even when the object is gone: a request lasts for one commit.
  const std::optional<float> request = std::exchange(_request, std::nullopt);
  if (!_object) return;
  // Other code has set the property. With rest 1 and 1.2 shown, a scale set to -1 becomes the new
  // rest, and a key of 1.2 then shows -1.2.
  if (const float actual = _get(); std::abs(actual - _shown) > kTolerance) _rest = _blendFrom = _shown = actual;

  float value = request ? ValueOf(*request) : _rest;
  // Activity is not blended: any value above 0 switches the object on, so a fade from 1 to 0 would
  // take effect only at its end.
  if (blend < 1 && _property != Property::Active) value = Lerp(_blendFrom, value, blend);
  if (value != std::exchange(_shown, value)) _set(value);
}

// Scale keys multiply the rest, position and rotation keys add to it, and the others ignore it. At
// rest 3, a key of 0.5 gives 1.5 for a scale and 3.5 for a position.
float Channel::ValueOf(float key) const {
  switch (_property) {
    case Property::ScaleX:
    case Property::ScaleY:
      return _rest * key;
    case Property::Alpha:
      return Clamp01(key);
    case Property::Active:
      return key >= 0.5f ? 1 : 0;
    default:
      return _rest + key;
  }
}

}  // namespace lk
