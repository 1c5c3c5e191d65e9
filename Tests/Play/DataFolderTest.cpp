#include <filesystem>
#include <map>

#include "Engine/Platform/Application.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Memory/MemoryCore.h"
#include "Scripts/Cores/Settings/GameSettingsCore.h"
#include "Scripts/UI/Shared/MessagePanel.h"
#include "Tests/Play/GameTest.h"

namespace lk {
namespace {

class DataFolder : public GameTest {
 protected:
  /// Every file of the data folder with its bytes and time.
  static std::map<Files::Path, std::pair<std::string, std::filesystem::file_time_type>> Contents() {
    std::map<Files::Path, std::pair<std::string, std::filesystem::file_time_type>> contents;
    for (const Files::Path& file : Files::ListFilesRecursively(Paths::PersistentData())) {
      contents[file] = {Files::Read(file), Files::LastWriteTime(file)};
    }
    return contents;
  }

  /// Starts a second copy of the game on a data folder that another copy holds.
  void StartSecondCopy(const char* language) {
    Files::WriteAtomic(GameSettingsCore::SavePath(), Format(R"({{"_localization": "{}"}})", language));
    // A start of its own would delete this and rewrite the settings.
    Files::WriteAtomic(MemoryCore::SavePath(), "broken");
    const Files::FileLock running = Files::Lock(Paths::PersistentData() / "lanternkeep.lock");
    ASSERT_TRUE(running);
    const auto before = Contents();

    Start("launcher");
    WaitForPanel<MessagePanel>();
    EXPECT_EQ(Get<Label>("MessagePanel/Message").Text(), Loc("already_running"));
    Screenshot(Format("shell.already_running.{}", language));
    Click("MessagePanel/Confirm");
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(Contents(), before);
  }
};

TEST_F(DataFolder, ASecondCopySaysTheGameIsRunningAndLeavesWithoutWriting) { StartSecondCopy("english"); }

TEST_F(DataFolder, ASecondCopySaysSoInThePlayersLanguage) { StartSecondCopy("russian"); }

TEST_F(DataFolder, OneCopyKeepsTheFolderThroughAReturnToTheMenu) {
  StartToMenu();
  RestartToMenu();
  EXPECT_FALSE(Files::Lock(Paths::PersistentData() / "lanternkeep.lock"));
}

}  // namespace
}  // namespace lk
