/*
 * Looks for missing texts after the engine's teardown, so that messages logged during it count
 * too. An overflowing label fails the test, but the screenshot is still taken.
 */
#include "Tests/Play/PlayTest.h"

namespace lk {

void PlayTest::TearDown() {
  EngineTest::TearDown();
  for (const LogEntry& entry : log.Entries()) {
    EXPECT_THAT(entry.message, testing::Not(testing::HasSubstr("Not have localization for key")));
  }
}

std::filesystem::path PlayTest::Screenshot(std::string_view name) {
  EXPECT_THAT(OverflowingLabels(), testing::IsEmpty()) << "in " << name;
  return Driver::Screenshot(name);
}

}  // namespace lk
