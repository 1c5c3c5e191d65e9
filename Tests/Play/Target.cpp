/*
 * Turns a name, a path, a label's words, an object or a point into a place on the screen, relying
 * on Sight for what is present and reachable. Matches lists the candidates and ReachablePoint
 * takes the first that has a point, while a target made from a point skips that search.
 */
#include "Tests/Play/Target.h"

#include "Engine/Core/Format.h"
#include "Engine/Graphics/Camera.h"
#include "Tests/Play/Sight.h"

namespace lk {
namespace {

bool HasPath(Ref<SceneObject> object, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (object->Name() != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  // Levels in between may be left out: "SavePanel/Slot3" fits a Slot3 at any depth below
  // SavePanel. The climb goes on past an ancestor of the right name whose own path does not fit.
  while ((object = object->Parent())) {
    if (HasPath(object, path.substr(0, slash))) return true;
  }
  return false;
}

}  // namespace

Target::Target(Vec2 screenPoint)
    : _words(Format("({}, {})", screenPoint.x, screenPoint.y)), _point(screenPoint), _kind(Kind::Point) {}

Target Target::Containing(std::string words) {
  Target target(std::move(words));
  target._kind = Kind::PartOfText;
  return target;
}

// The conversion happens at once, so a later move of the camera does not carry the target along.
Target Target::InWorld(Vec2 worldPoint) { return Camera::MainView().WorldToScreen(worldPoint); }

std::vector<Ref<SceneObject>> Target::Matches() const {
  std::vector<Ref<SceneObject>> matches = Sight::PresentObjects();
  std::erase_if(matches, [this](const Ref<SceneObject>& object) {
    return _kind == Kind::NameOrText ? !HasPath(object, _words) : object != _object;
  });
  if (_kind == Kind::Object || _kind == Kind::Point) return matches;
  // A plain string is compared with whole texts as well as names, and the objects found by name
  // stay first in the list.
  for (const Sight::ShownText& shown : Sight::Texts()) {
    const bool isMatch =
        _kind == Kind::PartOfText ? shown.text.find(_words) != std::string::npos : shown.text == _words;
    if (isMatch) matches.push_back(shown.object);
  }
  return matches;
}

std::optional<Vec2> Target::ReachablePoint(bool mustBeUsable) const {
  if (_kind == Kind::Point) return _point;
  for (const Ref<SceneObject>& object : Matches()) {
    if (const auto point = Sight::ReachablePoint(*object, mustBeUsable)) return point;
  }
  return {};
}

}  // namespace lk
