/*
 * Reads curves from YAML or from keys and checks the values between, at and beyond those keys.
 */
#include "Engine/Tweens/Curve.h"

#include <gtest/gtest.h>

#include "Engine/Serialization/Serializer.h"

namespace lk {
namespace {

TEST(CurveTest, EveryAuthoredFormReadsAndSurvivesACopy) {
  // Plain lists spread their keys evenly from 0 to 1 and ease between them: a quarter of the way
  // to 32 gives 32 × 0.15625 = 5, against 8 when linear. Outside the keys the nearest value holds.
  const std::tuple<const char*, float, float> cases[] = {
      {"[]", 0.5f, 0},
      {"[7]", 0.5f, 7},
      {"[0, 8, 0]", 0.5f, 8},
      {"[0, 32]", 0.25f, 5},
      {"{2: 5, 0.5: 1}", -1, 1},
      {"{2: 5, 0.5: 1}", 9, 5},
      {"{Linear: [0, 32]}", 0.25f, 8},
      {"{Step: {0: 1, 0.9: 0}}", 0.89f, 1},
  };
  for (const auto& [yaml, time, value] : cases) {
    const auto curve = Serializer::FromYaml<Curve>(yaml);
    EXPECT_EQ(curve.Evaluate(time), value) << yaml;
    EXPECT_EQ(Serializer::DeepCopy(curve).Evaluate(time), value) << yaml;
  }
  EXPECT_THROW(Serializer::FromYaml<Curve>("{Lineer: [0, 1]}"), DataError);
}

TEST(CurveTest, ASmoothCurveKeepsMovingThroughItsKeysWithoutOvershoot) {
  const Curve curve({{0, 0}, {0.1f, 9}, {1, 10}});
  for (float time = 0; time < 0.95f; time += 0.01f) EXPECT_LT(curve.Evaluate(time), curve.Evaluate(time + 0.01f));
  // Easing to rest at the key would rise by only about 0.0027 here.
  EXPECT_GT(curve.Evaluate(0.101f) - curve.Evaluate(0.099f), 0.004f);
}

}  // namespace
}  // namespace lk
