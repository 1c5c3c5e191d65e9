#include "Engine/Platform/Window.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

TEST(WindowTest, OpensAtTheGamesSizeWhereItFitsAndWithinTheScreenKeepingItsShapeWhereNot) {
  struct Case {
    Vec2Int usable;
    Vec2Int opened;
  };
  for (const auto& [usable, opened] : {
           Case{{1920, 1080}, {1280, 720}},
           Case{{1280, 720}, {1280, 720}},
           // The screen of the report: a 1024 x 768 desktop, with nothing taken by panels and with a bar at the top.
           Case{{1024, 768}, {1008, 567}},
           Case{{1024, 740}, {1008, 567}},
           // Taller than wide, and short: each time the tighter side decides.
           Case{{800, 1280}, {784, 441}},
           Case{{1366, 500}, {803, 451}},
           // A screen smaller than the smallest window: the window stays usable, and the system places it.
           Case{{320, 240}, {480, 270}},
       }) {
    EXPECT_EQ(Window::OpeningSize({1280, 720}, usable), opened) << usable.x << "x" << usable.y;
  }
}

}  // namespace
}  // namespace lk
