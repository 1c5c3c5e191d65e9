#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/TextLayout.h"

/// What a player could see and reach on the screen now.
namespace lk::Sight {

struct ShownText {
  Ref<SceneObject> object;
  /// Without tags.
  std::string text;
  bool overflows = false;
};

struct Clickable {
  Ref<SceneObject> object;
  Vec2 point;
};

/// A label's text as the player reads it: without tags, and without the marks that keep a typed word's direction to
/// itself, which take no room.
std::string Readable(const TextLayout& layout);

/// The active objects in hierarchy order, except those under a canvas that is switched off.
std::vector<Ref<SceneObject>> PresentObjects();
/// Whether a canvas group around the object has faded it out.
bool IsFadedOut(const SceneObject& object);
/// The labels that are drawn, whether or not something is drawn over them.
std::vector<ShownText> Texts();
/// The objects that would take a press or a drag, each with a point of the screen at which it would.
std::vector<Clickable> Clickables();
/// A point of the screen at which the pointer reaches the object, or the control that it is a part of.
std::optional<Vec2> ReachablePoint(SceneObject& object, bool mustBeUsable);

}  // namespace lk::Sight
