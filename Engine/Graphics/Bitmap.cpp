/*
 * Turns colours into premultiplied pixels, and resizes and crops pictures. Rescaled runs Resample
 * twice, over the rows into an intermediate picture and then over its columns. Results are made by
 * the checking constructor, so a size out of range throws, as does rescaling an empty picture.
 */
#include "Engine/Graphics/Bitmap.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "Engine/Core/Format.h"

namespace lk {
namespace {

uint8_t ToByte(float value) {
  // Written as a negation so that NaN becomes 0 as well; converting it to an integer would be
  // undefined.
  if (!(value > 0)) return 0;
  return static_cast<uint8_t>(std::min(value, 255.0f) + 0.5f);
}

/// Squeezes or stretches one row or column. Positions are counted in 1/toCount of a source pixel, which makes every
/// overlap a whole number.
void Resample(const Pixel* from, int fromCount, int fromStep, Pixel* to, int toCount, int toStep) {
  for (int target = 0; target < toCount; ++target) {
    // Squeezing 3 pixels into 2, target 0 covers 0 to 3 and each source pixel is 2 wide, so pixel
    // 0 weighs 2 and pixel 1 weighs 1.
    const int begin = target * fromCount;
    const int end = begin + fromCount;
    std::array<int, 4> sum{};
    for (int source = begin / toCount; source * toCount < end; ++source) {
      const int overlap = std::min(end, (source + 1) * toCount) - std::max(begin, source * toCount);
      const Pixel pixel = from[static_cast<ptrdiff_t>(source) * fromStep];
      sum = {sum[0] + pixel.r * overlap, sum[1] + pixel.g * overlap, sum[2] + pixel.b * overlap,
             sum[3] + pixel.a * overlap};
    }
    // The overlaps of one target add up to `fromCount`, and adding half of it rounds to the
    // nearest. With sides up to kMaxSide the sums fit an int.
    const auto mean = [fromCount](int total) { return static_cast<uint8_t>((total + fromCount / 2) / fromCount); };
    to[static_cast<ptrdiff_t>(target) * toStep] = {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])};
  }
}

}  // namespace

Pixel Pixel::From(Color color) {
  const float alpha = std::clamp(color.a, 0.0f, 1.0f) * 255;
  // Capping the colour at 1 before multiplying keeps a channel from exceeding alpha, as
  // premultiplied pixels require.
  const auto channel = [alpha](float value) { return ToByte(std::min(value, 1.0f) * alpha); };
  return {channel(color.r), channel(color.g), channel(color.b), ToByte(alpha)};
}

Bitmap::Bitmap(int width, int height, Pixel fill) : _width(width), _height(height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide) {
    throw std::invalid_argument(Format("A picture cannot be {0} x {1} pixels", width, height));
  }
  _pixels.assign(static_cast<size_t>(width) * height, fill);
}

Bitmap Bitmap::Rescaled(int width, int height) const {
  Bitmap narrowed(width, _height);
  for (int y = 0; y < _height; ++y) Resample(&At(0, y), _width, 1, &narrowed.At(0, y), width, 1);
  Bitmap result(width, height);
  // Neighbours in a column are one row apart, and both pictures are `width` wide by now, so that
  // is the step for each.
  for (int x = 0; x < width; ++x) Resample(&narrowed.At(x, 0), _height, width, &result.At(x, 0), height, width);
  return result;
}

Bitmap Bitmap::Cropped(int left, int top, int width, int height) const {
  Bitmap result(width, height);
  // The constructor has already bounded the size, so these subtractions cannot overflow, as left +
  // width could. A crop wider than the picture makes the limit negative and is refused.
  if (left < 0 || top < 0 || left > _width - width || top > _height - height) {
    throw std::out_of_range("The crop reaches outside the picture");
  }
  for (int y = 0; y < height; ++y) std::copy_n(&At(left, top + y), width, &result.At(0, y));
  return result;
}

}  // namespace lk
