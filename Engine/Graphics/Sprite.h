#pragma once

#include <memory>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Core/Rect.h"

namespace lk {

class Bitmap;
class Texture;

/// The edges of a nine-slice picture that keep their size, in the picture's pixels.
struct SpriteBorder {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  bool IsEmpty() const { return Left + Top + Right + Bottom <= 0; }
  void Describe(Fields& fields);
};

/// What the build reads off an SVG's root.
struct SpriteShape {
  Vec2 Size;
  /// Texture pixels for each pixel of `Size`.
  float Density = 1;
  Vec2 Pivot{0.5f, 0.5f};
  float PixelsPerUnit = 100;
  SpriteBorder Border;

  void Describe(Fields& fields);
};

/// A picture with its size, pivot and nine-slice border, all known without decoding it. The build makes one from
/// every SVG; the catalog owns those.
class Sprite final : public DataAsset {
 public:
  Sprite(std::shared_ptr<const Texture> texture, const SpriteShape& shape);
  /// A picture made at run time, such as a save's thumbnail. The caller owns it; an Asset can point at it.
  static std::shared_ptr<Sprite> FromBitmap(Bitmap pixels);

  /// In the pixels of the SVG, which are also UI units.
  Vec2 Size() const { return _shape.Size; }
  /// From 0 to 1, starting at the bottom left.
  Vec2 Pivot() const { return _shape.Pivot; }
  float PixelsPerUnit() const { return _shape.PixelsPerUnit; }
  const SpriteBorder& Border() const { return _shape.Border; }
  const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }

 private:
  std::shared_ptr<const Texture> _texture;
  SpriteShape _shape;
};

}  // namespace lk
