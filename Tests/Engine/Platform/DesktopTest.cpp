/*
 * Checks web links, the file dialog and the system language on a Linux desktop, with fake versions
 * of xdg-open and zenity that record their arguments. The programs run as separate processes, so
 * the tests wait for them in real time while frames go on. Adding a program under a name already
 * used replaces it.
 */
#include <sys/wait.h>

#include "Engine/Platform/Browser.h"
#include "Engine/Platform/FileDialog.h"
#include "Engine/Platform/SystemInfo.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/FakePrograms.h"

namespace lk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DesktopTest : public EngineTest {
 protected:
  static std::optional<std::filesystem::path> ChooseFile() {
    const auto dialog = FileDialog::Open({"Load", "Select", ".gsv"});
    RunInRealTimeUntil([&] { return dialog.IsDone(); });
    return dialog.Result();
  }

  FakePrograms programs;
};

TEST_F(DesktopTest, OnlyWebAddressesReachTheBrowserAndNoShellSeesThem) {
  EXPECT_FALSE(Browser::Open("https://example.org"));
  EXPECT_EQ(log.Take("xdg-open"), 1);

  programs.Add("xdg-open");
  for (const char* address : {"", "file:///etc/passwd", "javascript:1", "--help", "http://", "http://a b", "/bin/sh"}) {
    EXPECT_FALSE(Browser::Open(address)) << address;
  }
  EXPECT_TRUE(Browser::Open("HTTPS://example.org/?a=$(id);b='c'"));
  RunInRealTimeUntil([&] { return !programs.ArgumentsOf("xdg-open").empty(); });
  // The address arrives as a single argument with $(id), the semicolon and the quotes intact; a
  // shell would have interpreted them.
  EXPECT_EQ(programs.ArgumentsOf("xdg-open"), "HTTPS://example.org/?a=$(id);b='c'\n");
}

TEST_F(DesktopTest, TheFileDialogGivesTheChoiceNothingOrAClearError) {
  EXPECT_THAT(ChooseFile, ThrowsMessage<std::runtime_error>(HasSubstr("needs the program 'zenity'")));

  programs.Add("zenity", "echo '/home/a b/сейв.gsv'");
  EXPECT_EQ(ChooseFile(), "/home/a b/сейв.gsv");
  EXPECT_THAT(programs.ArgumentsOf("zenity"), HasSubstr("--file-filter=*.gsv\n"));

  // Status 1 means the dialog was closed without a choice, which is an empty result and not an
  // error as with 255.
  programs.Add("zenity", "exit 1");
  EXPECT_EQ(ChooseFile(), std::nullopt);

  programs.Add("zenity", "exit 255");
  EXPECT_THROW(ChooseFile(), std::runtime_error);
}

TEST_F(DesktopTest, FramesGoOnUnderTheFileDialogAndCancellingClosesIt) {
  // exec puts sleep in the place of the script's shell, so ending that one process leaves no
  // sleeper behind.
  programs.Add("zenity", "exec sleep 600");
  CancellationSource source;
  const auto dialog = FileDialog::Open({}, source.Token());
  RunFrames(100);
  EXPECT_FALSE(dialog.IsDone());

  source.Cancel();
  RunFrames();
  EXPECT_THROW(dialog.Result(), CancelledError);
  // waitpid gives -1 here when no child exists. A 0 would mean that one is still running, a
  // process id that one had ended uncollected.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child process is left";
}

TEST_F(DesktopTest, TheLanguageComesFromTheStrongestLocaleVariable) {
  // An empty variable counts as unset, so LANG decides until LANGUAGE is filled, whose first entry
  // then wins.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) setenv(variable, "", 1);
  setenv("LANG", "C.UTF-8", 1);
  EXPECT_EQ(SystemInfo::Language(), "Unknown");
  setenv("LANG", "en_GB.UTF-8", 1);
  EXPECT_EQ(SystemInfo::Language(), "English");
  setenv("LANGUAGE", "ru:en", 1);
  EXPECT_EQ(SystemInfo::Language(), "Russian");
}

}  // namespace
}  // namespace lk
