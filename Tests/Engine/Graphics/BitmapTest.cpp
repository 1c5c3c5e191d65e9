#include "Engine/Graphics/Bitmap.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

namespace lk {
namespace {

Bitmap Sample() {
  Bitmap bitmap(3, 2, {0, 0, 0, 255});
  bitmap.At(0, 0) = {240, 0, 0, 255};
  bitmap.At(1, 0) = {0, 120, 0, 255};
  bitmap.At(2, 1) = Pixel::From({1, 0.5F, 0, 0.5F});
  return bitmap;
}

TEST(BitmapTest, RescalesByAreaAndCrops) {
  EXPECT_EQ(Sample().Rescaled(2, 1).At(0, 0), (Pixel{80, 20, 0, 255}));
  EXPECT_EQ(Sample().Rescaled(6, 4).At(3, 1), Sample().At(1, 0));
  EXPECT_EQ(Sample().Cropped(1, 1, 2, 1).At(1, 0), Sample().At(2, 1));
  EXPECT_THROW(Sample().Cropped(2, 0, 2, 1), std::out_of_range);
  EXPECT_THROW(Sample().Rescaled(0, 1), std::invalid_argument);
}

TEST(BitmapTest, PngRoundTripsAndDamageIsAnError) {
  const Bytes png = Sample().ToPng();
  EXPECT_TRUE(Bitmap::FromPng(png) == Sample());

  constexpr size_t kTrailer = 16;
  for (size_t length = 0; length < png.size() - kTrailer; ++length) {
    EXPECT_THROW(Bitmap::FromPng(ByteView(png).first(length)), std::runtime_error) << length;
  }
}

void AppendChunk(Bytes& png, const char* type, const Bytes& data) {
  const auto appendNumber = [&](uint32_t number) {
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(number >> shift));
  };
  appendNumber(static_cast<uint32_t>(data.size()));
  const size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  appendNumber(static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

/// A sound 64 x 64 picture whose compressed data goes on, past its last row, to inflate `extra` more bytes.
Bytes InflatingPng(size_t extra) {
  constexpr uint32_t kSide = 64;
  Bytes rows;
  for (uint32_t row = 0; row < kSide; ++row) {
    rows.push_back(0);
    rows.insert(rows.end(), kSide * 4, 0x80);
  }
  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  Bytes compressed(deflateBound(&stream, rows.size() + extra));
  stream.next_out = compressed.data();
  stream.avail_out = static_cast<uInt>(compressed.size());
  const Bytes zeros(size_t{1} << 20);
  stream.next_in = rows.data();
  stream.avail_in = static_cast<uInt>(rows.size());
  deflate(&stream, Z_NO_FLUSH);
  for (size_t left = extra; left > 0; left -= std::min(left, zeros.size())) {
    stream.next_in = const_cast<uint8_t*>(zeros.data());
    stream.avail_in = static_cast<uInt>(std::min(left, zeros.size()));
    deflate(&stream, Z_NO_FLUSH);
  }
  deflate(&stream, Z_FINISH);
  compressed.resize(stream.total_out);
  deflateEnd(&stream);

  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  AppendChunk(png, "IHDR", {0, 0, 0, kSide, 0, 0, 0, kSide, 8, 6, 0, 0, 0});
  AppendChunk(png, "IDAT", compressed);
  AppendChunk(png, "IEND", {});
  return png;
}

TEST(BitmapTest, APngIsReadNoFurtherThanTheRowsItsHeaderPromises) {
  EXPECT_EQ(Bitmap::FromPng(InflatingPng(0)).At(63, 63), (Pixel{0x40, 0x40, 0x40, 0x80}));
  // 256 MB more, from a file of a quarter of a megabyte, which the header lets in.
  EXPECT_THROW(Bitmap::FromPng(InflatingPng(size_t{256} << 20)), std::runtime_error);
  // More compressed data than 64 x 64 pixels can ever take.
  Bytes padded = InflatingPng(0);
  padded.insert(padded.end() - 12, size_t{4} << 20, 0);
  EXPECT_THROW(Bitmap::FromPng(padded), std::runtime_error);
}

}  // namespace
}  // namespace lk
