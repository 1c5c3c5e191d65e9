#include "Engine/Graphics/Bitmap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <utility>
#include <vector>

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

/// The chunks of a picture's file, each with its type.
using Chunks = std::vector<std::pair<const char*, Bytes>>;

/// A sound square picture of `side` pixels whose compressed data goes on, past its last row, to inflate `extra` more
/// bytes. `before` and `after` go around its image data.
Bytes InflatingPng(size_t extra, const Chunks& before = {}, const Chunks& after = {}, uint32_t side = 64) {
  Bytes rows;
  for (uint32_t row = 0; row < side; ++row) {
    rows.push_back(0);
    rows.insert(rows.end(), size_t{side} * 4, 0x80);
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
  const auto sideByte = [&](int shift) { return static_cast<uint8_t>(side >> shift); };
  AppendChunk(png, "IHDR",
              {sideByte(24), sideByte(16), sideByte(8), sideByte(0), sideByte(24), sideByte(16), sideByte(8),
               sideByte(0), 8, 6, 0, 0, 0});
  for (const auto& [type, data] : before) AppendChunk(png, type, data);
  AppendChunk(png, "IDAT", compressed);
  for (const auto& [type, data] : after) AppendChunk(png, type, data);
  AppendChunk(png, "IEND", {});
  return png;
}

/// A text chunk of about `size` bytes, as image tools write.
Bytes Text(size_t size) {
  Bytes text = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0};
  text.resize(size, 'x');
  return text;
}

TEST(BitmapTest, APngIsReadNoFurtherThanTheRowsItsHeaderPromises) {
  EXPECT_EQ(Bitmap::FromPng(InflatingPng(0)).At(63, 63), (Pixel{0x40, 0x40, 0x40, 0x80}));
  // 256 MB more, from a file of a quarter of a megabyte, which the header lets in.
  EXPECT_THROW(Bitmap::FromPng(InflatingPng(size_t{256} << 20)), std::runtime_error);
}

// What follows the image data is no part of the rows, however large: text and EXIF from image tools often are.
TEST(BitmapTest, ChunksAfterTheImageDataAreNoPartOfItsRows) {
  const Bytes exif(size_t{200} << 10, 0x2A);
  const Bytes png = InflatingPng(0, {}, {{"tEXt", Text(size_t{64} << 10)}, {"eXIf", exif}});
  EXPECT_EQ(Bitmap::FromPng(png).At(63, 63), (Pixel{0x40, 0x40, 0x40, 0x80}));
}

// Each bound is the only one that refuses its case.
TEST(BitmapTest, AFileLargerThanItsPixelsCanTakeAndAChunkLargerThanAnyPictureNeedsAreRefused) {
  // 4 MB of chunks that libpng would skip, each small enough, before the data of 64 x 64 pixels.
  const Chunks padding(8, {"prVt", Bytes(size_t{512} << 10)});
  EXPECT_THAT([&] { Bitmap::FromPng(InflatingPng(0, padding)); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("holds more than 64 x 64 pixels")));
  // 2 MB of text, in a file that 512 x 512 pixels could take.
  EXPECT_THAT([&] { Bitmap::FromPng(InflatingPng(0, {{"tEXt", Text(size_t{2} << 20)}}, {}, 512)); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("larger than any picture needs")));
  EXPECT_EQ(Bitmap::FromPng(InflatingPng(0, {{"tEXt", Text(size_t{512} << 10)}}, {}, 512)).Width(), 512);
}

}  // namespace
}  // namespace lk
