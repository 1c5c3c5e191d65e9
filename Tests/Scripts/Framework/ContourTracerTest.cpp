/*
 * Traces outlines in small pictures drawn as text and compares the paths with expected corners,
 * then runs the tracer over random noise. Solid and faint pixels differ by one step, so each
 * picture also checks the threshold between them. Path points are pixel positions with y pointing
 * up, shifted by the pivot and divided by the pixels per unit.
 */
#include "Scripts/Framework/Helpers/ContourTracer.h"

#include <gtest/gtest.h>

#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Bitmap.h"

namespace lk {
namespace {

constexpr Pixel kSolid{0, 0, 0, 26};
constexpr Pixel kFaint{0, 0, 0, 25};

// The first row sets the width, so no other row may be shorter.
Bitmap Picture(const std::vector<std::string>& rows) {
  Bitmap picture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) picture.At(x, y) = rows[y][x] == '#' ? kSolid : kFaint;
  }
  return picture;
}

std::string Paths(const ContourTracer& tracer) {
  std::string text;
  for (int index = 0; index < tracer.PathCount(); ++index) {
    for (const Vec2 point : tracer.GetPath(index)) text += Format("({} {})", point.x, point.y);
    text += ';';
  }
  return text;
}

TEST(ContourTracerTest, ShapesGiveTheirCorners) {
  struct Case {
    std::vector<std::string> rows;
    std::string expected;
    Vec2 pivot;
    float pixelsPerUnit;
  };
  ContourTracer tracer;
  // With a pivot of one half, columns 1 to 3 of five become -1 to 1. At two pixels per unit,
  // column 3 becomes 1.5. A one-pixel-wide column is walked up and back, while the single-row
  // picture gives no path.
  for (const Case& each : std::vector<Case>{
           {{"###", "###", "###"}, "(2 0)(2 2)(0 2)(0 0);", {}, 1},
           {{".....", ".###.", ".###.", ".###.", "....."}, "(1 -1)(1 1)(-1 1)(-1 -1);", {0.5F, 0.5F}, 1},
           {{"####", "####"}, "(1.5 0)(1.5 0.5)(0 0.5)(0 0);", {}, 2},
           {{"##.", "##.", "...", ".##", ".##"}, "(1 3)(1 4)(0 4)(0 3);(2 0)(2 1)(1 1)(1 0);", {}, 1},
           {{"#", "#"}, "(0 0)(0 1)(0 0);", {}, 1},
           {{"##.#"}, "", {}, 1},
       }) {
    tracer.Trace(Picture(each.rows), each.pivot, each.pixelsPerUnit, 3, 0.99F);
    EXPECT_EQ(Paths(tracer), each.expected);
  }
}

TEST(ContourTracerTest, NoiseIsTracedToItsEndAlongSolidPixels) {
  // The fixed seed repeats the same 300 pictures on each run.
  Random random(1);
  ContourTracer tracer;
  for (int round = 0; round < 300; ++round) {
    Bitmap noise(9, 9);
    for (int cell = 0; cell < 81; ++cell) noise.At(cell % 9, cell / 9) = random.Next(0, 10) < 6 ? kSolid : kFaint;
    tracer.Trace(noise, {}, 1, round % 4, random.NextFloat(-1, 1));
    for (int index = 0; index < tracer.PathCount(); ++index) {
      for (const Vec2 point : tracer.GetPath(index)) {
        // Bitmap rows count downwards, so path height y lies in row 8 - y of the nine.
        ASSERT_EQ(noise.At(RoundToInt(point.x), 8 - RoundToInt(point.y)), kSolid);
      }
    }
  }
}

}  // namespace
}  // namespace lk
