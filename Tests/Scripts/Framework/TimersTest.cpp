/*
 * Checks timers that map elapsed time to a value, and the ease functions they may use. Update adds
 * time without stopping at the duration, so the kinds differ in how they treat a ratio above 1 or,
 * after a swap, below 0. The expected numbers are worked out from ratio, start and end.
 */
#include "Scripts/Framework/Timers/Timers.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

TEST(TimersTest, KindsDifferPastTheirDuration) {
  FloatLerpTimer free(0, 10, 2);
  Vector2LerpTimer clamped({0, 0}, {10, 4}, 2);
  FloatEaseTimer eased(0, 10, 2, EaseUtility::EaseOutQuint);
  RGBColorLerpTimer rgb(Palette::kWhite, Palette::kClear, 2);
  RGBAColorLerpTimer rgba(Palette::kWhite, Palette::kClear, 2);
  FloatCurveLerpTimer curved(0, 10, 2, Curve({{0, 0}, {3, 1}}, Curve::Shape::Linear));
  // The timers differ in type, so a fold over a generic lambda updates them; 3 of 2 seconds gives
  // the ratio 1.5.
  [](auto&... timers) { (timers.Update(3), ...); }(free, clamped, eased, rgb, rgba, curved);

  EXPECT_EQ(free.Value(), 15);
  EXPECT_EQ(clamped.Value(), (Vec2{10, 4}));
  EXPECT_EQ(eased.Value(), 10);
  // The quintic at 1.5 is 1 - (-0.5)^5 = 1.03125, times 10; Value holds the same timer at 10.
  EXPECT_FLOAT_EQ(eased.UnclampedValue(), 10.3125F);
  // Only the color channels move, so alpha keeps white's 1 and the result is black, not clear.
  EXPECT_EQ(rgb.Value(), Palette::kBlack);
  EXPECT_EQ(rgba.Value(), Palette::kClear);
  // The curve is read at the ratio 1.5, halfway to its key at 3, which gives 0.5 of 10.
  EXPECT_FLOAT_EQ(curved.Value(), 5);
}

TEST(TimersTest, AnEaseStaysAtItsEndsHoweverFarAFrameOvershoots) {
  using enum EaseVariant;
  for (const EaseVariant ease : {OutCubic, InOutSine, InOutBack, OutElastic, InOutBounce}) {
    SCOPED_TRACE(EnumName(ease));
    FloatEaseTimer timer(2, 10, 0.45F, EaseUtility::GetFunc(ease));
    timer.Update(0.3F);
    timer.Update(0.3F);
    EXPECT_EQ(timer.Value(), 10) << "past the duration";
    timer.SwapValue();
    // The overshoot is mirrored by the swap: 0.6 of 0.45 becomes -0.15, and 0.1 more leaves -0.05,
    // still ahead of the new start at 10.
    timer.Update(0.1F);
    EXPECT_EQ(timer.Value(), 10) << "before the start";
  }
}

TEST(TimersTest, ASwapRunsBackFromTheSamePoint) {
  FloatLerpTimer timer(0, 8, 4);
  timer.Update(1);
  // One of four seconds gives 2; swapped, the timer runs from 8 to 0 with three seconds behind it,
  // so the value is unchanged and one second remains.
  EXPECT_EQ(timer.SwapValue().Value(), 2);
  EXPECT_FALSE(timer.IsDone());
  timer.Update(1);
  EXPECT_TRUE(timer.IsDone());
  EXPECT_EQ(timer.Value(), 0);
  EXPECT_EQ(timer.Reset().Value(), 8);
  // A zero duration counts as finished instead of dividing by zero.
  EXPECT_EQ(Timer(0).Value(), 1);
}

TEST(TimersTest, EveryEaseRunsFromZeroToOneThroughItsOwnPoints) {
  using enum EaseVariant;
  struct Case {
    EaseVariant ease;
    float atQuarter;
    float atThreeQuarters;
  };
  // Values between the ends may leave the range from 0 to 1, as InOutBack does; OutCubic and
  // InOutSine share the same two points.
  for (const auto [ease, atQuarter, atThreeQuarters] : {Case{Line, 0.25F, 0.75F},
                                                        {OutQuint, 0.76270F, 0.99902F},
                                                        {OutCubic, 0.14645F, 0.85355F},
                                                        {InOutBounce, 0.11719F, 0.88281F},
                                                        {InOutCubic, 0.0625F, 0.9375F},
                                                        {OutBounce, 0.47266F, 0.97266F},
                                                        {InCubic, 0.01563F, 0.42188F},
                                                        {InOutBack, -0.09968F, 1.09968F},
                                                        {OutElastic, 0.91161F, 1.00552F},
                                                        {InSine, 0.07612F, 0.61732F},
                                                        {InOutSine, 0.14645F, 0.85355F}}) {
    SCOPED_TRACE(EnumName(ease));
    const EaseFunc function = EaseUtility::GetFunc(ease);
    EXPECT_NEAR(function(0), 0, 1e-6);
    EXPECT_NEAR(function(0.25F), atQuarter, 1e-5);
    EXPECT_NEAR(function(0.75F), atThreeQuarters, 1e-5);
    EXPECT_NEAR(function(1), 1, 1e-6);
  }
  EXPECT_THROW(EaseUtility::GetFunc(EaseVariant{11}), std::out_of_range);
  // The second argument is the control point: x is 0.25 * 4 + 0.5 * 0 + 0.25 * 8 = 3, and y is 0.5
  // * 2 = 1.
  EXPECT_EQ(EaseUtility::Bezier({4, 0}, {0, 2}, {8, 0}, 0.5F), (Vec2{3, 1}));
}

}  // namespace
}  // namespace lk
