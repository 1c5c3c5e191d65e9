#pragma once

#include "Engine/Core/Affine.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Rect.h"
#include "Engine/Scene/Component.h"

namespace lk {

/// What a camera sees at one moment, and where on the screen. A plain value; "viewport" points run from 0 to 1
/// across the picture.
struct CameraView {
  /// In world units.
  Rect World;
  /// In screen pixels; the rest of the screen is black bars.
  Rect Pixels;

  Affine WorldToScreenTransform() const;
  Vec2 WorldToScreen(Vec2 point) const;
  Vec2 ScreenToWorld(Vec2 point) const;
  Vec2 WorldToViewport(Vec2 point) const;
  Vec2 ViewportToWorld(Vec2 point) const;
};

/// An upright orthographic camera centred on its object. Its picture is always 16:9, letterboxed in its viewport.
class Camera final : public Component {
 public:
  static constexpr float kAspect = 16.0f / 9.0f;
  /// Shows 1920 x 1080 pixels of art at a hundred pixels a unit.
  static constexpr float kDefaultSize = 5.4f;

  /// The camera that draws the screen: of those enabled, the one that was enabled first. Empty when there is none.
  static Ref<Camera> Main();
  /// The main camera's view; without one, that of a default camera at the origin.
  static CameraView MainView();
  static Color MainBackground();

  /// Half the height of the view, in world units.
  float OrthographicSize() const { return _size; }
  void SetOrthographicSize(float size) { _size = size; }
  /// The part of the screen to draw in, from 0 to 1.
  Rect Viewport() const { return _viewport; }
  void SetViewport(Rect viewport) { _viewport = viewport; }

  CameraView View() const;
  Vec2 WorldToScreen(Vec2 point) const { return View().WorldToScreen(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return View().ScreenToWorld(point); }
  Vec2 WorldToViewport(Vec2 point) const { return View().WorldToViewport(point); }
  Vec2 ViewportToWorld(Vec2 point) const { return View().ViewportToWorld(point); }

  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  float _size = kDefaultSize;
  Rect _viewport{{0, 0}, {1, 1}};
  Color _background = Palette::kNight;
};

}  // namespace lk
