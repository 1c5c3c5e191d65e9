/*
 * Builds sprites from a PNG with a .sprite note beside it, or from a bitmap made at run time. The
 * loader reads only the note and hands the PNG's path on to a texture; the shape's Describe names
 * the note's fields and checks them.
 */
#include "Engine/Graphics/Sprite.h"

#include <fstream>
#include <utility>

#include "Engine/Assets/Catalog.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Serialization/Serializer.h"

namespace lk {
namespace {

std::shared_ptr<DataAsset> LoadSprite(const std::filesystem::path& picture) {
  const auto note = std::filesystem::path(picture).replace_extension(".sprite");
  std::string text;
  // Reading up to a null character takes in the whole note. A missing file leaves the text empty,
  // just as an empty one does.
  std::getline(std::ifstream(note), text, '\0');
  if (text.empty()) throw DataError(note.string() + " is missing: pictures are authored as SVG");
  const auto shape = Serializer::FromYaml<SpriteShape>(text, note.string());
  // A size of 100 by 50 at density 2 means a texture of 200 by 100; fractions round up.
  const Vec2 pixels = shape.Size * shape.Density;
  return std::make_shared<Sprite>(std::make_shared<Texture>(picture, CeilToInt(pixels.x), CeilToInt(pixels.y)), shape);
}

const Catalog::FileLoader kPictures(".png", &LoadSprite);

}  // namespace

void SpriteBorder::Describe(Fields& fields) {
  fields("Left", Left);
  fields("Top", Top);
  fields("Right", Right);
  fields("Bottom", Bottom);
}

void SpriteShape::Describe(Fields& fields) {
  fields("Size", Size);
  fields("Density", Density);
  fields("Pivot", Pivot);
  fields("PixelsPerUnit", PixelsPerUnit);
  fields("Border", Border);
  fields.Require(PixelsPerUnit > 0, "the pixels per unit must be above 0");
  fields.Require(Border.Left + Border.Right <= Size.x && Border.Top + Border.Bottom <= Size.y,
                 "the border is larger than the picture");
}

Sprite::Sprite(std::shared_ptr<const Texture> texture, const SpriteShape& shape)
    : _texture(std::move(texture)), _shape(shape) {}

std::shared_ptr<Sprite> Sprite::FromBitmap(Bitmap pixels) {
  SpriteShape shape;
  // The size must be read before the bitmap is moved into the texture.
  shape.Size = ToVec2({pixels.Width(), pixels.Height()});
  return std::make_shared<Sprite>(std::make_shared<Texture>(std::move(pixels)), shape);
}

}  // namespace lk
