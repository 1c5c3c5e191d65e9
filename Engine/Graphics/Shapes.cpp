/*
 * Paints two round white pictures, each 64 pixels square, from a function that turns distance into
 * alpha. Each is painted on the first call for it and kept for later ones.
 */
#include "Engine/Graphics/Shapes.h"

#include <utility>

#include "Engine/Core/Immortal.h"
#include "Engine/Graphics/Bitmap.h"

namespace lk::Shapes {
namespace {

constexpr int kSide = 64;
constexpr float kRadius = kSide / 2.0f;

/// `alphaAt` is given the distance from the centre, which is 1 at the picture's edge.
std::shared_ptr<Sprite> MakeRound(float (*alphaAt)(float)) {
  Bitmap pixels(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Taking off half a pixel puts the centre at 31.5, between pixels 31 and 32, so the picture
      // is symmetrical.
      const float distance = Distance(ToVec2({x, y}), {kRadius - 0.5f, kRadius - 0.5f}) / kRadius;
      pixels.At(x, y) = Pixel::From(Palette::kWhite.WithAlpha(alphaAt(distance)));
    }
  }
  return Sprite::FromBitmap(std::move(pixels));
}

}  // namespace

const Sprite& Disc() {
  // The edge lies 24 pixels out: alpha falls from 1 at 23.5 pixels to 0 at 24.5.
  static Immortal<std::shared_ptr<Sprite>> disc(
      MakeRound([](float distance) { return Clamp01((kDiscDiameter - distance) * kRadius + 0.5f); }));
  return **disc;
}

const Sprite& Glow() {
  static Immortal<std::shared_ptr<Sprite>> glow(
      MakeRound([](float distance) { return std::pow(Clamp01(1 - distance * distance), 3.0f); }));
  return **glow;
}

}  // namespace lk::Shapes
