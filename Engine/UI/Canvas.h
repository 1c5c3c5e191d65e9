#pragma once

#include <cstdint>
#include <span>

#include "Engine/Graphics/Drawable.h"
#include "Engine/UI/UIRect.h"

namespace lk {

/// Shows the interface below it. An outermost canvas covers the main camera's view with a rectangle of `kCanvasSize`,
/// so positions in it are world positions too; with `InWorld` it stays where its object is instead.
///
/// Switching a canvas off (`SetComponentEnabled`) hides its part, which then takes no input and no time but stays
/// active. An inner canvas is drawn in its place in the hierarchy unless it has a sorting order of its own.
class Canvas final : public Drawable {
 public:
  static constexpr int kDefaultOrder = 1000;

  Canvas() { SetSortingOrder(kDefaultOrder); }

  /// Every canvas that is switched on, in no particular order.
  static std::span<Canvas* const> Live();
  /// Puts the outermost canvases where the camera now looks.
  static void FollowCamera();
  /// Whether the object is active and under canvases that are all switched on.
  static bool IsShown(const SceneObject& object);

  UIRect& Rectangle() const { return UIRect::Of(Owner()); }
  bool IsOutermost() const;
  /// Whether it is drawn and hit by itself rather than as a part of the canvas around it.
  bool IsLayer() const { return SortingOrder() != kDefaultOrder || IsOutermost(); }

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Draw(DrawList& list) override;
  void CoverCamera();

  bool _isInWorld = false;
  mutable bool _isOutermost = true;
  mutable std::uint64_t _revisionSeen = ~std::uint64_t{0};
};

}  // namespace lk
