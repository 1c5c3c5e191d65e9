#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace lk {

/// What a step of a walk-through is about: an object's name, names along its way down the hierarchy
/// ("Settings/Close"), the whole of a shown text, an object or component in hand, or a point of the screen.
/// Names and texts are looked up afresh each time.
class Target {
 public:
  Target(const char* nameOrText) : _words(nameOrText) {}
  Target(std::string nameOrText) : _words(std::move(nameOrText)) {}
  Target(const SceneObject& object)
      : _words(object.DebugName()), _object(const_cast<SceneObject&>(object)), _kind(Kind::Object) {}
  Target(const Component& component) : Target(component.Owner()) {}
  template <class T>
  Target(const Ref<T>& reference) : Target(*reference) {}
  Target(Vec2 screenPoint);

  /// A label whose text contains these words.
  static Target Containing(std::string words);
  static Target InWorld(Vec2 worldPoint);

  /// The active objects that it may mean, those under a hidden canvas left out.
  std::vector<Ref<SceneObject>> Matches() const;
  /// A point of the screen where the pointer would reach it now. With `mustBeUsable`, a disabled control has none.
  std::optional<Vec2> ReachablePoint(bool mustBeUsable) const;
  const std::string& Description() const { return _words; }

 private:
  enum class Kind { NameOrText, PartOfText, Object, Point };

  std::string _words;
  Ref<SceneObject> _object;
  Vec2 _point;
  Kind _kind = Kind::NameOrText;
};

}  // namespace lk
