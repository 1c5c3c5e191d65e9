/*
 * Paints a sprite or a plain colour into a rectangle, whole or filled in part. `Paint` first fits
 * the area to the sprite's shape if asked, then cuts the filled part from it and picks the drawing
 * call. Radial fills are built as a fan of points instead.
 */
#include "Engine/UI/Image.h"

#include <array>

#include "Engine/Graphics/DrawList.h"

namespace lk {
namespace {

Rect LargestInside(const Rect& rect, Vec2 shape, Vec2 pivot) {
  // The smaller ratio makes it fit both ways, and the pivot shares out the spare room. A square in
  // 100 by 50 becomes 50 by 50, with 25 free on the left at pivot 0.5.
  const Vec2 size = shape * std::min(rect.Width() / shape.x, rect.Height() / shape.y);
  const Vec2 corner = rect.min + (rect.Size() - size) * pivot;
  return {corner, corner + size};
}

/// Where a clock's hand meets the edge of the area, after that many turns.
Vec2 EdgePoint(const Rect& area, float turns) {
  // Sine for x and cosine for y make zero turns point up and the hand go clockwise.
  const Vec2 hand{std::sin(2 * kPi * turns), std::cos(2 * kPi * turns)};
  return area.Center() + hand / std::max(std::abs(hand.x), std::abs(hand.y)) * area.Size() / 2;
}

void AddSector(DrawList& list, const Sprite* sprite, const Rect& area, float turns, Color color) {
  // Seven points are the most needed: the centre, the top, four corners and the hand's end. Half a
  // turn takes five, as it passes two corners.
  std::array<Vec2, 7> fan{area.Center(), EdgePoint(area, 0)};
  size_t count = 2;
  for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F}) {
    if (corner < turns) fan[count++] = EdgePoint(area, corner);
  }
  fan[count++] = EdgePoint(area, turns);
  list.AddFan(sprite, area, std::span(fan).first(count), color);
}

}  // namespace

void Image::SetNativeSize() {
  if (_sprite) Rectangle().SetSize(_sprite->Size());
}

float Image::PreferredSize(Axis axis) const { return _sprite ? Along(_sprite->Size(), axis) : 0; }

void Image::Paint(DrawList& list, const Rect& rect, Color color) const {
  if (rect.IsEmpty() || _fillAmount <= 0) return;
  const Sprite* sprite = _sprite.Get();
  const Rect area = sprite && _preserveAspect ? LargestInside(rect, sprite->Size(), Rectangle().Pivot()) : rect;
  const Rect part = FilledPart(area);
  // Tested before the border, so a partial radial fill is never sliced.
  if (_fill == Fill::Radial && _fillAmount < 1) {
    AddSector(list, sprite, area, _fillAmount, color);
  } else if (!sprite) {
    list.AddRect(part, color);
  } else if (!sprite->Border().IsEmpty()) {
    list.AddSliced(*sprite, part, color, _borderScale);
  } else if (_fillAmount < 1) {
    // The fan gets the whole area besides the corners of the part, so the sprite can be cut off
    // rather than squeezed.
    const std::array corners{part.min, Vec2{part.max.x, part.min.y}, part.max, Vec2{part.min.x, part.max.y}};
    list.AddFan(sprite, area, corners, color);
  } else {
    list.AddSprite(*sprite, area, color);
  }
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("Sprite", _sprite);
  fields("PreserveAspect", _preserveAspect);
  fields("BorderScale", _borderScale);
  fields("Fill", _fill);
  fields("FillAmount", _fillAmount);
}

Rect Image::FilledPart(const Rect& area) const {
  // The part to leave out: at 0.25 of a width of 200 it is 150, so `Left` keeps the first 50.
  // Without the clamp, amounts above 1 would reach beyond the area.
  const Vec2 empty = area.Size() * (1 - Clamp01(_fillAmount));
  switch (_fill) {
    case Fill::Left:
      return Insets{.right = empty.x}.Inside(area);
    case Fill::Right:
      return Insets{.left = empty.x}.Inside(area);
    case Fill::Bottom:
      return Insets{.top = empty.y}.Inside(area);
    case Fill::Top:
      return Insets{.bottom = empty.y}.Inside(area);
    default:
      return area;
  }
}

}  // namespace lk
