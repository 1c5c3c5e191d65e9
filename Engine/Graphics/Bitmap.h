#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "Engine/Core/Bytes.h"
#include "Engine/Core/Color.h"

namespace lk {

/// Eight bits a channel, with the colour already multiplied by alpha so that filtering leaves no dark fringes.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  static Pixel From(Color color);
  bool operator==(const Pixel&) const = default;
};

/// A picture in main memory, top row first. A plain value.
class Bitmap {
 public:
  static constexpr int kMaxSide = 8192;

  Bitmap() = default;
  /// Throws unless both sides are between 1 and kMaxSide.
  Bitmap(int width, int height, Pixel fill = {});

  /// Both throw on anything but a sound PNG of at most kMaxSide a side. A picture of more than largestArea pixels is
  /// refused from its header, before anything is decoded: a few kilobytes can stand for a gigabyte.
  static Bitmap FromPng(ByteView bytes, size_t largestArea = size_t{kMaxSide} * kMaxSide);
  static Bitmap FromPngFile(const std::filesystem::path& path);
  Bytes ToPng() const;

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool IsEmpty() const { return _pixels.empty(); }
  Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
  const Pixel& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

  /// Each new pixel is the average of the area that it covers.
  Bitmap Rescaled(int width, int height) const;
  /// Throws when the area reaches outside the picture.
  Bitmap Cropped(int left, int top, int width, int height) const;

  bool operator==(const Bitmap&) const = default;

 private:
  int _width = 0;
  int _height = 0;
  std::vector<Pixel> _pixels;
};

}  // namespace lk
