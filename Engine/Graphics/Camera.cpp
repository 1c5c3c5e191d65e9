/*
 * Works out which part of the world a camera shows and which pixels it fills, and maps points
 * between the two. ViewOf serves real cameras and the default view alike. Enabled cameras share
 * one list whose front is the main one. A view is computed on each call, so a stored one does not
 * follow its camera.
 */
#include "Engine/Graphics/Camera.h"

#include <vector>

#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"

namespace lk {
namespace {

constexpr float kSmallestSize = 0.001f;

// In the order of enabling: a camera switched off and on again goes to the back, and another may
// become the main one.
std::vector<Ref<Camera>> liveCameras;

Vec2 Rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

CameraView ViewOf(Vec2 center, float size, Rect viewport) {
  const Rect room{viewport.min * Screen::Size(), viewport.max * Screen::Size()};
  // The tighter side decides: a room of 1000 x 1000 gives a height of 562.5, with bars above and
  // below. The minimum of 2 keeps ScreenToWorld from dividing by zero.
  const float height = std::max(2.0f, std::min(room.Height(), room.Width() / Camera::kAspect));
  const Vec2 shape{Camera::kAspect, 1};
  const Rect pixels = Rect::FromCenter(room.Center(), shape * height);
  // `size` is half the height, hence the doubling; its lower limit keeps the world rectangle from
  // being empty when points are divided by its size.
  return {Rect::FromCenter(center, shape * 2 * std::max(size, kSmallestSize)),
          {Rounded(pixels.min), Rounded(pixels.max)}};
}

}  // namespace

Affine CameraView::WorldToScreenTransform() const {
  const Vec2 scale = Pixels.Size() / World.Size();
  // The same mapping as WorldToScreen with the constant part gathered: min + (p - World.min) *
  // scale equals p * scale + (min - World.min * scale).
  return Affine::From(Pixels.min - World.min * scale, 0, scale);
}

Vec2 CameraView::WorldToScreen(Vec2 point) const { return Pixels.min + WorldToViewport(point) * Pixels.Size(); }

Vec2 CameraView::ScreenToWorld(Vec2 point) const { return ViewportToWorld((point - Pixels.min) / Pixels.Size()); }

Vec2 CameraView::WorldToViewport(Vec2 point) const { return (point - World.min) / World.Size(); }

Vec2 CameraView::ViewportToWorld(Vec2 point) const { return World.min + point * World.Size(); }

Ref<Camera> Camera::Main() { return liveCameras.empty() ? nullptr : liveCameras.front(); }

CameraView Camera::MainView() { return Main() ? Main()->View() : ViewOf({}, kDefaultSize, {{0, 0}, {1, 1}}); }

Color Camera::MainBackground() { return Main() ? Main()->_background : Palette::kNight; }

CameraView Camera::View() const { return ViewOf(Owner().Position(), _size, _viewport); }

void Camera::Describe(Fields& fields) {
  fields("Size", _size);
  fields("Background", _background);
}

void Camera::OnEnabled() { liveCameras.emplace_back(this); }

void Camera::OnDisabled() { std::erase(liveCameras, this); }

}  // namespace lk
