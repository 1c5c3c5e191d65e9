/*
 * Shows a file dialog by running `zenity` and polling it once a frame. The exit code tells a
 * choice from a cancel, and the chosen path comes from the program's output. The dialog lives in
 * the coroutine, so leaving early destroys it and kills the program.
 */
#include "Engine/Platform/FileDialog.h"

#include <stdexcept>
#include <system_error>

#include "Engine/Core/Format.h"
#include "Engine/Platform/ChildProcess.h"
#include "Engine/Tasks/Waits.h"

namespace lk::FileDialog {
namespace {

constexpr int kChosen = 0;
constexpr int kCancelled = 1;

ChildProcess Show(const Options& options) {
  try {
    // ChildProcess cannot be copied, so it has to be built directly in the return statement.
    return ChildProcess({"zenity", "--file-selection", "--title=" + options.Title, "--ok-label=" + options.ConfirmLabel,
                         "--file-filter=*" + options.Extension});
  } catch (const std::system_error& error) {
    throw std::runtime_error("Choosing a file needs the program 'zenity': " + error.code().message());
  }
}

}  // namespace

Task<std::optional<std::filesystem::path>> Open(Options options, CancellationToken token) {
  ChildProcess dialog = Show(options);
  std::optional<int> exitCode;
  while (!(exitCode = dialog.Poll())) co_await NextFrame(token);

  if (*exitCode == kCancelled) co_return std::nullopt;
  if (*exitCode != kChosen) throw std::runtime_error(Format("The file dialog failed with code {}", *exitCode));
  std::string path = dialog.Output();
  // Only the newline that ends the output goes; a file name may itself end in one.
  if (path.ends_with('\n')) path.pop_back();
  if (path.empty()) co_return std::nullopt;
  co_return path;
}

}  // namespace lk::FileDialog
