#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"

namespace lk {

/// The fixture of tests that need the engine's frames but no window. An error that the test does not take from `log`
/// fails it.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrameTime = 1.0F / 60;

  /// Points the persistent folder into `folder`, so that no test touches the player's own files.
  EngineTest();

  void TearDown() override;

  static void RunFrames(int count = 1);
  static void RunSeconds(float seconds);
  /// Runs frames in real time, for what waits on another program. Throws when that takes absurdly long.
  static void RunInRealTimeUntil(const std::function<bool()>& condition);

  /// Mounts the game's own data, with Tests/Fixtures laid over it.
  static void MountGameAssets();
  /// Mounts authored files given as pairs of a GUID and its YAML, over whatever is mounted.
  void MountFiles(std::initializer_list<std::pair<std::string_view, std::string_view>> files);

  LogCapture log;
  TemporaryFolder folder;

 private:
  int _mounts = 0;
};

}  // namespace lk
