#pragma once

#include <cstdint>

#include "Engine/Assets/Asset.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace lk {

/// A picture stretched over its rectangle, nine-sliced if the picture has a border; without a picture, plain colour.
class Image final : public Graphic {
 public:
  /// Where a partly filled image grows from. `Radial` runs clockwise from the top.
  enum class Fill : std::uint8_t { Left, Right, Bottom, Top, Radial };

  const Asset<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
  /// Gives the rectangle the size of the picture.
  void SetNativeSize();

  /// From 0 to 1.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  float PreferredSize(Axis axis) const override;
  void Paint(DrawList& list, const Rect& rect, Color color) const override;
  void Describe(Fields& fields) override;

 private:
  Rect FilledPart(const Rect& area) const;

  Asset<Sprite> _sprite;
  bool _preserveAspect = false;
  float _borderScale = 1;
  Fill _fill = Fill::Left;
  float _fillAmount = 1;
};

}  // namespace lk
