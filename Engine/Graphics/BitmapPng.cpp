#include <png.h>

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Format.h"
#include "Engine/Graphics/Bitmap.h"

namespace lk {
namespace {

/// One read or write by libpng, freed however it ends.
struct PngImage : png_image {
  PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
  ~PngImage() { png_image_free(this); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;

  void Check(int succeeded) const {
    if (succeeded == 0) throw std::runtime_error(Format("Unusable PNG picture: {0}", std::string(message)));
  }
};

Pixel Premultiplied(Pixel pixel) {
  const auto scale = [&](int value) { return static_cast<uint8_t>((value * pixel.a + 127) / 255); };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Pixel Straightened(Pixel pixel) {
  if (pixel.a == 0) return {};
  const auto scale = [&](int value) {
    return static_cast<uint8_t>(std::min(255, (value * 255 + pixel.a / 2) / pixel.a));
  };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Bitmap FinishReading(PngImage& image) {
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  const std::span pixels(&bitmap.At(0, 0), static_cast<size_t>(image.width) * image.height);
  image.format = PNG_FORMAT_RGBA;
  image.Check(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  for (Pixel& pixel : pixels) {
    if (pixel.a != 255) pixel = Premultiplied(pixel);
  }
  return bitmap;
}

}  // namespace

Bitmap Bitmap::FromPng(ByteView bytes, size_t largestArea) {
  PngImage image;
  image.Check(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  if (size_t{image.width} * image.height > largestArea) {
    throw std::runtime_error(Format("A PNG picture of {0} x {1} is larger than expected", image.width, image.height));
  }
  return FinishReading(image);
}

Bitmap Bitmap::FromPngFile(const std::filesystem::path& path) {
  PngImage image;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    throw std::runtime_error(Format("{0}: {1}", path.string(), std::string(image.message)));
  }
  return FinishReading(image);
}

Bytes Bitmap::ToPng() const {
  std::vector<Pixel> straight(_pixels.size());
  std::ranges::transform(_pixels, straight.begin(), Straightened);

  PngImage image;
  image.width = _width;
  image.height = _height;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  Bytes bytes(size);
  image.Check(png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.data(), 0, nullptr));
  bytes.resize(size);
  return bytes;
}

}  // namespace lk
