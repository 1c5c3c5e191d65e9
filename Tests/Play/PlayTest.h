#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tests/Play/Driver.h"
#include "Tests/Support/EngineTest.h"

namespace lk {

/// The fixture of walk-throughs. An error or a missing-text warning that the test does not take from `log` fails it.
class PlayTest : public EngineTest, public Driver {
 protected:
  void TearDown() override;

  /// Also fails the test if a label on the screen does not fit its box.
  std::filesystem::path Screenshot(std::string_view name);
};

}  // namespace lk
