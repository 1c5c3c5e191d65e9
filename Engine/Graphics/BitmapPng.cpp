#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Core/Format.h"
#include "Engine/Core/ScopeExit.h"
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

/// What may follow the last row: the end of the compressed stream, checksums and a few small chunks.
constexpr size_t kTrailingBytes = 4096;
/// The largest text, colour profile or other chunk that is read, as it is stored and once inflated.
constexpr size_t kLargestChunk = size_t{1} << 20;

/// Where the compressed rows lie in the file: the data of each IDAT chunk, in order.
using ImageData = std::vector<std::pair<size_t, size_t>>;

/// A picture in memory, of which libpng gets only as much as it may use.
struct MemoryRead {
  ByteView bytes;
  ImageData imageData;
  size_t offset = 0;
  size_t end = 0;
  char message[160] = {};
};

/// Finds the image data, and refuses any other chunk larger than `kLargestChunk` before libpng so much as skips it. A
/// chunk that runs past the end ends the walk, and libpng tells what is wrong with it.
ImageData FindImageData(ByteView bytes) {
  constexpr size_t kChunkFrame = 12;
  ImageData data;
  for (size_t at = 8; at + kChunkFrame <= bytes.size();) {
    const size_t length = png_get_uint_32(bytes.data() + at);
    if (length > bytes.size() - at - kChunkFrame) break;
    if (std::memcmp(bytes.data() + at + 4, "IDAT", 4) == 0) {
      data.emplace_back(at + 8, at + 8 + length);
    } else if (length > kLargestChunk) {
      throw std::runtime_error(Format("A PNG chunk of {} bytes is larger than any picture needs", length));
    }
    at += length + kChunkFrame;
  }
  return data;
}

/// Where libpng must stop when it may take no more than `budget` bytes of compressed rows from `offset` on. Whatever
/// follows them, as text or EXIF chunks often do, it may read whole.
size_t EndOfImageData(const MemoryRead& read, size_t budget) {
  for (const auto& [start, end] : read.imageData) {
    if (end <= read.offset) continue;
    const size_t from = std::max(start, read.offset);
    if (end - from > budget) return from + budget;
    budget -= end - from;
  }
  return read.bytes.size();
}

void OnError(png_structp png, png_const_charp message) {
  auto* read = static_cast<MemoryRead*>(png_get_error_ptr(png));
  std::snprintf(read->message, sizeof read->message, "Unusable PNG picture: %s", message);
  png_longjmp(png, 1);
}

void OnWarning(png_structp /*png*/, png_const_charp /*message*/) {}

void ReadBytes(png_structp png, png_bytep data, size_t count) {
  auto* read = static_cast<MemoryRead*>(png_get_io_ptr(png));
  if (count > read->end - read->offset) {
    png_error(png, read->end < read->bytes.size() ? "more image data than its rows hold" : "it ends too soon");
  }
  std::memcpy(data, read->bytes.data() + read->offset, count);
  read->offset += count;
}

/// The most that a well-formed picture of that size can take up: each row's bytes at 16 bits a channel, which deflate
/// never grows by more than a little, and room for the chunks around them.
size_t LargestFile(png_uint_32 width, png_uint_32 height) {
  const size_t rows = size_t{height} * (1 + size_t{width} * 8);
  return rows + rows / 64 + kLargestChunk;
}

/// Reads the rows that the header promises and no more, so that a picture whose data goes on inflating long after
/// them costs no more than one that ends where it should. Leaves the message in `read` when it fails. Nothing here
/// may need destroying, since an error jumps out of libpng straight back to the start.
bool ReadRows(png_structp png, png_infop info, MemoryRead& read, size_t largestArea, Bitmap& bitmap) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_user_limits(png, Bitmap::kMaxSide, Bitmap::kMaxSide);
  png_set_chunk_malloc_max(png, kLargestChunk);
  // Compressed data is taken in small helpings, so that little of it is in hand when the last row is done.
  png_set_compression_buffer_size(png, kTrailingBytes);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (size_t{width} * height > largestArea) {
    std::snprintf(read.message, sizeof read.message, "A PNG picture of %u x %u is larger than expected", width, height);
    return false;
  }
  if (read.bytes.size() > LargestFile(width, height)) {
    std::snprintf(read.message, sizeof read.message, "A PNG file of %zu bytes holds more than %u x %u pixels",
                  read.bytes.size(), width, height);
    return false;
  }
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  bitmap = Bitmap(static_cast<int>(width), static_cast<int>(height));
  for (int pass = 0; pass < passes; ++pass) {
    for (int row = 0; row < static_cast<int>(height); ++row) {
      // After the last row libpng inflates whatever compressed data follows, to its end: it gets only what a row and
      // the stream's end may take.
      if (pass + 1 == passes && row + 1 == static_cast<int>(height)) {
        read.end = EndOfImageData(read, LargestFile(width, 1) - kLargestChunk + 2 * kTrailingBytes);
      }
      png_read_row(png, reinterpret_cast<png_bytep>(&bitmap.At(0, row)), nullptr);
    }
  }
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

Bitmap Bitmap::FromPng(ByteView bytes, size_t largestArea) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) throw std::runtime_error("Not a PNG picture");
  MemoryRead read{.bytes = bytes, .imageData = FindImageData(bytes), .end = bytes.size()};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    throw std::bad_alloc();
  }
  const ScopeExit destroy([&] { png_destroy_read_struct(&png, &info, nullptr); });
  png_set_read_fn(png, &read, ReadBytes);
  Bitmap bitmap;
  if (!ReadRows(png, info, read, largestArea, bitmap)) throw std::runtime_error(read.message);
  for (Pixel& pixel : std::span(&bitmap.At(0, 0), static_cast<size_t>(bitmap.Width()) * bitmap.Height())) {
    if (pixel.a != 255) pixel = Premultiplied(pixel);
  }
  return bitmap;
}

Bitmap Bitmap::FromPngFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (!file && !file.eof()) throw std::runtime_error(Format("{0}: cannot be read", path.string()));
  try {
    return FromPng(AsBytes(bytes));
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(Format("{0}: {1}", path.string(), error.what()));
  }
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
