/*
 * Finds the object under a screen point, asking the interface first and the world's colliders only
 * if no graphic catches it. Both searches use the same point in world coordinates. Among canvases
 * the front one with a hit wins, and within a canvas the graphic drawn last.
 */
#include "Engine/UI/Raycasters.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ShownGraphics.h"

namespace lk {
namespace {

Ref<WorldRaycaster> lastEnabled;

bool Catches(const ShownGraphic& shown, Vec2 point) {
  const auto& [graphic, inherited] = shown;
  if (!inherited.takesPointer || !graphic->BlocksRaycasts()) return false;
  if (inherited.clip && !inherited.clip->Contains(point)) return false;
  const Affine& toWorld = graphic->Owner().LocalToWorld();
  const Rect& rect = graphic->Rectangle().SettledRect();
  // A transform flattened to no area has a zero cross product and no inverse, so this is tested
  // before Inverse is called.
  return Cross(toWorld.right, toWorld.up) != 0 && !rect.IsEmpty() && rect.Contains(toWorld.Inverse().Point(point));
}

Ref<SceneObject> FrontGraphic(const Canvas& canvas, Vec2 point) {
  const auto shown = GraphicsOf(canvas);
  const auto front =
      std::find_if(shown.rbegin(), shown.rend(), [point](const auto& one) { return Catches(one, point); });
  if (front == shown.rend()) return {};
  const Ref<UIRaycaster> raycaster = canvas.Owner().GetComponentInParent<UIRaycaster>();
  // A blocking collider makes the whole canvas miss, and the canvases behind it still get their
  // turn.
  if (IsSwitchedOn(raycaster) && Physics::Raycast(point, raycaster->BlockingMask())) return {};
  return front->graphic->Owner();
}

Ref<SceneObject> FrontOfInterface(Vec2 point) {
  const Canvas* frontCanvas = nullptr;
  Ref<SceneObject> front;
  for (const Canvas* canvas : Canvas::Live()) {
    // Only a canvas that was hit becomes frontCanvas, so one that catches nothing does not shield
    // those behind it.
    if (!canvas->IsLayer() || (frontCanvas && Drawable::IsBehind(*canvas, *frontCanvas))) continue;
    if (const Ref<SceneObject> hit = FrontGraphic(*canvas, point)) {
      front = hit;
      frontCanvas = canvas;
    }
  }
  return front;
}

Ref<SceneObject> FrontOfWorld(Vec2 point) {
  const WorldRaycaster* raycaster = WorldRaycaster::Active();
  const Ref<Collider> collider = raycaster ? Physics::Raycast(point, raycaster->Mask()) : nullptr;
  return collider ? Ref(collider->Owner()) : nullptr;
}

}  // namespace

Ref<SceneObject> ObjectAt(Vec2 screenPoint) {
  const CameraView view = Camera::MainView();
  if (!view.Pixels.Contains(screenPoint)) return {};
  // Must precede the search, which reads the canvases' transforms.
  Canvas::FollowCamera();
  const Vec2 point = view.ScreenToWorld(screenPoint);
  const Ref<SceneObject> graphic = FrontOfInterface(point);
  return graphic ? graphic : FrontOfWorld(point);
}

const WorldRaycaster* WorldRaycaster::Active() {
  // Only the raycaster enabled last counts; when it goes off, an earlier one does not take its
  // place.
  return lastEnabled && lastEnabled->IsLive() ? lastEnabled.Get() : nullptr;
}

void WorldRaycaster::Describe(Fields& fields) { fields("Mask", _mask); }

void WorldRaycaster::OnEnabled() { lastEnabled = this; }

void UIRaycaster::Describe(Fields& fields) { fields("BlockingMask", _blockingMask); }

}  // namespace lk
