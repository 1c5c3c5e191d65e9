#include "Engine/Graphics/Bitmap.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace lk
