#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Tasks/Task.h"

namespace lk::FileDialog {

struct Options {
  std::string Title;
  std::string ConfirmLabel;
  /// The only kind of file offered, as in ".gsv".
  std::string Extension;
};

/// Lets the player choose one file while the game runs on. Gives nothing if they cancel; the token closes the dialog.
/// Throws, with a message for the player, when the dialog cannot be shown.
Task<std::optional<std::filesystem::path>> Open(Options options, CancellationToken token = {});

}  // namespace lk::FileDialog
