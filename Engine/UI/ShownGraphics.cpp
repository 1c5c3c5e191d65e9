/*
 * Walks the objects of a layer canvas, parents before children, and lists the graphics with the
 * tint, clip and pointer setting gathered on the way down. Inherited is passed by value, so one
 * branch does not affect its siblings. All calls share one list, so a caller must be done with it
 * before the next call.
 */
#include "Engine/UI/ShownGraphics.h"

#include <vector>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectClip.h"
#include "Engine/UI/Selectable.h"

namespace lk {
namespace {

void ApplyGroup(const UIRect& rect, Inherited& inherited) {
  const Ref<CanvasGroup>& group = rect.OwnParts().group;
  if (!IsSwitchedOn(group)) return;
  // Alphas multiply: 0.5 inside 0.5 gives 0.25.
  inherited.tint.a *= group->Alpha();
  inherited.takesPointer = inherited.takesPointer && group->BlocksRaycasts();
}

void Apply(const UIRect& rect, Inherited& inherited) {
  ApplyGroup(rect, inherited);
  if (const Selectable* control = rect.OwnParts().selectable.Get()) inherited.tint = inherited.tint * control->Tint();
  if (IsSwitchedOn(rect.OwnParts().clip)) {
    const Rect bounds = BoundsOf(rect.SettledRect(), rect.Owner().LocalToWorld());
    // The first clip meets only itself; further ones can only shrink the area.
    inherited.clip = bounds.Intersection(inherited.clip.value_or(bounds));
  }
}

void Collect(const SceneObject& object, const Canvas& layer, Inherited inherited, std::vector<ShownGraphic>& shown) {
  if (const UIRect* rect = UIRect::Find(object)) {
    const UIRect::Parts& parts = rect->OwnParts();
    const Canvas* canvas = parts.canvas.Get();
    // A nested canvas that is a layer is listed by its own call, and a disabled one hides its
    // whole branch.
    if (canvas && canvas != &layer && (!canvas->IsComponentEnabled() || canvas->IsLayer())) return;
    Apply(*rect, inherited);
    if (IsSwitchedOn(parts.graphic)) shown.push_back({parts.graphic.Get(), inherited});
  }
  for (const auto& child : object.Children()) {
    if (child->IsActive()) Collect(*child, layer, inherited, shown);
  }
}

}  // namespace

std::span<const ShownGraphic> GraphicsOf(const Canvas& canvas) {
  static std::vector<ShownGraphic> shown;
  shown.clear();
  if (!canvas.IsLayer() || !Canvas::IsShown(canvas.Owner())) return shown;
  Inherited inherited;
  // Groups above a nested layer still fade it and block its pointer, but control tints and clips
  // up there do not reach it.
  for (const UIRect* above = canvas.Rectangle().ParentRect(); above; above = above->ParentRect()) {
    ApplyGroup(*above, inherited);
  }
  Collect(canvas.Owner(), canvas, inherited, shown);
  return shown;
}

}  // namespace lk
