/*
 * Checks small value types at their edges: rounding, seeded random numbers, UTF-8 text and
 * colours, mostly with tables of input and expected result.
 */
#include <gmock/gmock.h>

#include "Engine/Core/Color.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Utf8.h"

namespace lk {
namespace {

TEST(Math, EveryFloatHasAnInteger) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // Halves round to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. NaN gives 0,
  // and values beyond an int stop at its limits.
  const struct {
    double value;
    int rounded, floor, ceiling;
  } cases[] = {{0.5, 0, 0, 1},           {1.5, 2, 1, 2},          {2.5, 2, 2, 3},
               {-2.5, -2, -3, -2},       {std::nan(""), 0, 0, 0}, {kInfinity, kMax, kMax, kMax},
               {-1e30, kMin, kMin, kMin}};
  for (const auto& [value, rounded, floor, ceiling] : cases) {
    EXPECT_EQ(RoundToInt(value), rounded) << value;
    EXPECT_EQ(FloorToInt(value), floor) << value;
    EXPECT_EQ(CeilToInt(value), ceiling) << value;
  }
}

TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
  // Saved expeditions depend on these. They are the published SplitMix64 outputs for seed 0, scaled to an int.
  Random random(0);
  // `p-64` divides the 64-bit output by 2^64, here to about 0.883, and the cast drops the fraction
  // after scaling.
  EXPECT_EQ(random.Next(), static_cast<int>(0xE220A8397B1DCDAFp-64L * 2147483647));
  EXPECT_EQ(random.Next(), static_cast<int>(0x6E789E6AA1B965F4p-64L * 2147483647));
}

TEST(Random, EveryDrawIsOneStep) {
  // A range of one value, the full int range and a float each take one step, and the refused range
  // takes none. Otherwise skipping three steps would not lead to the same next number.
  Random drawn(7);
  EXPECT_EQ(drawn.Next(5, 5), 5);
  drawn.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  drawn.NextFloat();
  EXPECT_THROW(drawn.Next(2, 1), std::invalid_argument);

  Random skipped(7);
  skipped.Skip(3);
  EXPECT_EQ(drawn.Next(), skipped.Next());
}

TEST(Random, ARangeExcludesItsEnd) {
  Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Next(-2, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
}

TEST(Utf8, CountsCodePointsAndSurvivesDamage) {
  // The characters take 1, 2, 3 and 4 bytes, so a count of bytes would give 10.
  const std::string text = "aЖ€😀";
  EXPECT_EQ(Utf8::Length(text), 4);
  EXPECT_EQ(Utf8::Substring(text, 1, 2), "Ж€");
  EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
  // The replacement character is valid when the text really holds it, so finding it after decoding
  // does not prove damage.
  EXPECT_TRUE(Utf8::IsValid("\uFFFD"));
  for (const char* damaged : {"\xD0", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82z"}) {
    EXPECT_FALSE(Utf8::IsValid(damaged));
    EXPECT_TRUE(Utf8::IsValid(Utf8::Encode(Utf8::Decode(damaged))));
  }
}

TEST(Color, ReadsNamesAndDigits) {
  EXPECT_EQ(Color::Parse("Lantern"), Color::Parse("#fda012"));
  EXPECT_EQ(Color::Parse("EB3A2A80").value().ToHexRgba(), "EB3A2A80");
  // "-1234567" has the right length of eight, so the characters themselves must be checked too.
  for (const char* text : {"", "#12345", "-1234567", "GGGGGG"}) EXPECT_FALSE(Color::Parse(text)) << text;
}

}  // namespace
}  // namespace lk
