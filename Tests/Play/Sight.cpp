/*
 * Finds out what is on the screen by walking the scenes and asking the pointer. One walk gathers
 * the present objects, from which the world labels and the clickable objects are picked, while the
 * labels of the user interface come from the live canvases. An object counts as reachable only if
 * the pointer, tried at sample points of its boxes, hits it or something that stands for it. The
 * lists are built anew for each call, so an answer can be out of date a frame later.
 */
#include "Tests/Play/Sight.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Text/WorldLabel.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Pointer.h"
#include "Engine/UI/Raycasters.h"
#include "Engine/UI/ShownGraphics.h"

namespace lk::Sight {
namespace {

constexpr float kLeastVisibleAlpha = 0.02F;

// Adds a parent before its children, and leaves out the object that it is first called with. A
// skipped child takes its whole branch with it.
void CollectPresent(const SceneObject& parent, std::vector<Ref<SceneObject>>& objects) {
  for (const auto& child : parent.Children()) {
    if (!child->IsActive()) continue;
    const UIRect* rect = UIRect::Find(*child);
    if (rect && rect->OwnParts().canvas && !rect->OwnParts().canvas->IsComponentEnabled()) continue;
    objects.emplace_back(child);
    CollectPresent(*child, objects);
  }
}

void CollectLabels(const Canvas& canvas, std::vector<ShownText>& texts) {
  for (const auto& [graphic, inherited] : GraphicsOf(canvas)) {
    const auto* label = dynamic_cast<const Label*>(graphic);
    // The label's own alpha and the inherited one are multiplied: 0.1 times 0.1 is 0.01, below the
    // limit, though either alone would pass.
    if (!label || label->Text().empty() || label->Alpha() * inherited.tint.a < kLeastVisibleAlpha) continue;
    // Typed text slides within its field by design.
    const bool overflows = label->Overflows() && !label->Owner().GetComponentInParent<InputField>();
    texts.push_back({label->Owner(), Readable(label->Layout()), overflows});
  }
}

/// The boxes in the world to try the pointer in.
std::vector<Rect> AreasOf(SceneObject& object) {
  // The order matters, as ReachablePoint keeps only the first three boxes: the object's own come
  // before those of its children and of a collider around it.
  std::vector<Rect> areas;
  if (const auto own = object.GetComponent<Collider>()) areas.push_back(own->Bounds());
  if (const UIRect* rect = UIRect::Find(object)) areas.push_back(rect->WorldBounds());
  for (const auto& graphic : object.GetComponentsInChildren<Graphic>())
    areas.push_back(graphic->Rectangle().WorldBounds());
  for (const auto& collider : object.GetComponentsInChildren<Collider>()) areas.push_back(collider->Bounds());
  if (const auto around = object.GetComponentInParent<Collider>()) areas.push_back(around->Bounds());
  return areas;
}

bool Reaches(const Ref<SceneObject>& hit, SceneObject& object, bool mustBeUsable) {
  if (!hit) return false;
  const Ref<SceneObject> pressed = Pointer::TargetOf<IPressHandler>(hit);
  const Ref<Selectable> control = pressed ? pressed->GetComponent<Selectable>() : nullptr;
  if (mustBeUsable && control && !control->IsInteractable()) return false;
  const Ref<SceneObject> meant = Pointer::TargetOf<IPressHandler>(object);
  // An object that takes presses itself must be the one to receive this press; a control inside it
  // that takes the press instead does not count.
  if (meant == &object) return pressed == meant;
  // For a mere part, such as the label of a button, a hit anywhere on the same button is enough.
  // If the object need not be usable, hitting something that contains it will do too.
  return hit->IsInside(object) || (meant && pressed == meant) || (!mustBeUsable && object.IsInside(*hit));
}

}  // namespace

std::vector<Ref<SceneObject>> PresentObjects() {
  std::vector<Ref<SceneObject>> objects;
  for (const auto& scene : SceneGraph::Scenes()) CollectPresent(*scene, objects);
  return objects;
}

// One group is enough, on the object or anywhere above it, and each is judged by its own alpha. A
// group that is switched off is passed over.
bool IsFadedOut(const SceneObject& object) {
  const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
  return (IsSwitchedOn(group) && group->Alpha() < kLeastVisibleAlpha) ||
         (object.Parent() && IsFadedOut(*object.Parent()));
}

std::string Readable(const TextLayout& layout) {
  std::string text = layout.PlainText();
  for (const std::string_view mark : {"\u2068", "\u2069"}) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) text.erase(at, mark.size());
  }
  return text;
}

std::vector<ShownText> Texts() {
  std::vector<ShownText> texts;
  for (const Canvas* canvas : Canvas::Live()) CollectLabels(*canvas, texts);
  for (const Ref<SceneObject>& object : PresentObjects()) {
    const Ref<WorldLabel> label = object->GetComponent<WorldLabel>();
    if (!IsSwitchedOn(label) || label->Text().empty() || label->GetColor().a < kLeastVisibleAlpha) continue;
    texts.push_back({object, Readable(label->Layout()), label->Overflows()});
  }
  return texts;
}

std::vector<Clickable> Clickables() {
  std::vector<Clickable> clickables;
  for (const Ref<SceneObject>& object : PresentObjects()) {
    const bool isPressed = object->GetComponent<IPressHandler>() && Pointer::TargetOf<IPressHandler>(object) == object;
    const bool isDragged = object->GetComponent<IDragHandler>() && Pointer::TargetOf<IDragHandler>(object) == object;
    if (!isPressed && !isDragged) continue;
    if (const auto point = ReachablePoint(*object, true)) clickables.push_back({object, *point});
  }
  return clickables;
}

std::optional<Vec2> ReachablePoint(SceneObject& object, bool mustBeUsable) {
  // The middle is tried first and the edges last, so a point can still be found when the centre is
  // covered. Between 100 and 300 the values are 200, 150, 250, 106 and 294.
  constexpr std::array kFractions{0.5F, 0.25F, 0.75F, 0.03F, 0.97F};
  constexpr size_t kMostAreas = 3;
  Canvas::FollowCamera();
  const CameraView view = Camera::MainView();
  std::vector<Rect> areas = AreasOf(object);
  // Three boxes of 25 points bound the search to 75 tries. The cut comes before equal neighbours
  // are dropped, so fewer than three may remain.
  areas.resize(std::min(areas.size(), kMostAreas));
  areas.erase(std::unique(areas.begin(), areas.end()), areas.end());
  for (const Rect& whole : areas) {
    const Rect area = whole.Intersection(view.World);
    if (area.IsEmpty()) continue;
    for (const float y : kFractions) {
      for (const float x : kFractions) {
        const Vec2 point = view.WorldToScreen(area.min + area.Size() * Vec2{x, y});
        if (Reaches(ObjectAt(point), object, mustBeUsable)) return point;
      }
    }
  }
  return {};
}

}  // namespace lk::Sight
