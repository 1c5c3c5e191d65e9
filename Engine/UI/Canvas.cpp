/*
 * Keeps a list of the canvases that are switched on, lays the outermost ones over the camera's
 * view and paints their graphics. A canvas enters the list when enabled and leaves it when
 * disabled, and `FollowCamera` walks that list. Drawing takes each graphic with the tint and clip
 * it inherits.
 */
#include "Engine/UI/Canvas.h"

#include <vector>

#include "Engine/Core/Immortal.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ShownGraphics.h"

namespace lk {
namespace {

std::vector<Canvas*>& LiveCanvases() {
  static Immortal<std::vector<Canvas*>> canvases;
  return *canvases;
}

void Paint(DrawList& list, const Graphic& graphic, const Inherited& inherited) {
  const Color color = graphic.GetColor() * inherited.tint;
  // Skips only the painting; a transparent graphic can still block the pointer.
  if (color.a <= 0) return;
  const Rect& rect = graphic.Rectangle().SettledRect();
  const Affine& toWorld = graphic.Owner().LocalToWorld();
  if (inherited.clip) {
    // Only height tells what is out of sight: a line that does not wrap runs on beyond its rectangle.
    const Rect visible = inherited.clip->Intersection(BoundsOf(rect, toWorld));
    if (inherited.clip->IsEmpty() || visible.Height() <= 0) return;
    // The clip is in world coordinates, like the bounds it was just compared with, so the
    // transform is reset before it is pushed. The graphic's own transform follows after.
    list.SetTransform({});
    list.PushClip(*inherited.clip);
  }
  list.SetTransform(toWorld);
  graphic.Paint(list, rect, color);
  if (inherited.clip) list.PopClip();
}

}  // namespace

std::span<Canvas* const> Canvas::Live() { return LiveCanvases(); }

void Canvas::FollowCamera() {
  // The span looks straight into the list, so no canvas may be switched on or off during this
  // walk.
  for (Canvas* canvas : Live()) canvas->CoverCamera();
}

bool Canvas::IsShown(const SceneObject& object) {
  if (!object.IsActiveInScene()) return false;
  // The walk begins at the object itself, so a canvas on it counts too. Objects without a
  // rectangle are passed over.
  for (Ref<const SceneObject> above = object; above; above = above->Parent()) {
    const UIRect* rect = UIRect::Find(*above);
    const Canvas* canvas = rect ? rect->OwnParts().canvas.Get() : nullptr;
    if (canvas && !canvas->IsComponentEnabled()) return false;
  }
  return true;
}

bool Canvas::IsOutermost() const {
  // The search through the parents is repeated only when the scene graph's revision has changed.
  if (_revisionSeen != SceneGraph::Revision()) {
    _revisionSeen = SceneGraph::Revision();
    const Ref<SceneObject> parent = Owner().Parent();
    _isOutermost = !parent || !parent->GetComponentInParent<Canvas>();
  }
  return _isOutermost;
}

void Canvas::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("InWorld", _isInWorld);
}

void Canvas::OnCreated() { Rectangle(); }

void Canvas::OnEnabled() {
  LiveCanvases().push_back(this);
  // Puts it in place at once rather than at the next `FollowCamera`.
  CoverCamera();
}

void Canvas::OnDisabled() { std::erase(LiveCanvases(), this); }

void Canvas::Draw(DrawList& list) {
  for (const ShownGraphic& shown : GraphicsOf(*this)) Paint(list, *shown.graphic, shown.inherited);
}

void Canvas::CoverCamera() {
  if (_isInWorld || !IsOutermost()) return;
  const Rect view = Camera::MainView().World;
  SceneObject& object = Owner();
  const Ref<SceneObject> parent = object.Parent();
  const Vec2 position = parent ? parent->ToLocal(view.Center()) : view.Center();
  // Only the height sets the scale: a view 540 units high gives 0.5, whatever its width. Dividing
  // by the parent's world scale cancels what the parent would add.
  const Vec2 scale = Vec2{1, 1} * (view.Height() / kCanvasSize.y) / (parent ? parent->WorldScale() : Vec2{1, 1});
  if (position != object.LocalPosition()) object.SetLocalPosition(position);
  if (scale != object.LocalScale()) object.SetLocalScale(scale);
}

}  // namespace lk
