#pragma once

#include <functional>
#include <optional>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Ref.h"

namespace lk {

class SceneObject;

/// One animated property of one object. It remembers the value at rest, and takes whatever other code sets, such as a
/// mirrored scale, for the new one.
class Channel {
 public:
  using Property = AnimationClip::Property;

  /// Nothing when the object lacks the property.
  static std::optional<Channel> Open(SceneObject& object, Property property);

  bool Is(const SceneObject& object, Property property) const { return _object == &object && _property == property; }

  /// Asks for a curve's value in this frame. The last request wins.
  void Request(float key) { _request = key; }
  /// Makes the present value the one that the next commits blend from.
  void BeginBlend() { _blendFrom = _shown; }
  /// Shows the request, or the rest value without one, `blend` of the way from where the blend began.
  void Commit(float blend);

 private:
  Channel(SceneObject& object, Property property, std::function<float()> get, std::function<void(float)> set);

  float ValueOf(float key) const;

  Ref<SceneObject> _object;
  Property _property;
  std::function<float()> _get;
  std::function<void(float)> _set;
  float _rest;
  float _shown;
  float _blendFrom;
  std::optional<float> _request;
};

}  // namespace lk
