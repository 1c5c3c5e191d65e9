#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "Engine/Platform/Application.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Memory/MemoryCore.h"
#include "Scripts/Cores/Settings/GameSettingsCore.h"
#include "Scripts/UI/Shared/ErrorPanel.h"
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

// Before the menu there is nothing to show an error in, so the player would play on and lose the session at quit.
TEST_F(DataFolder, AFolderThatCannotBeReachedAtStartUpIsToldAtTheMenu) {
  Files::SetStepGuard([](FileStep step, const Files::Path& path) {
    const bool isData = path.string().starts_with(Paths::PersistentData().string());
    return step == FileStep::Inspect && isData ? std::make_error_code(std::errc::permission_denied) : std::error_code();
  });
  StartToMenu();
  WaitForPanel<MessagePanel>();
  const std::string told = Get<Label>("MessagePanel/Message").Text();
  EXPECT_THAT(told, testing::HasSubstr(Paths::PersistentData().string()));
  EXPECT_THAT(told, testing::HasSubstr(Loc("storage_rights")));
  Screenshot("shell.cannot_save_at_start");
  Click("MessagePanel/Confirm");
  WaitForPanel<ErrorPanel>();
  EXPECT_THAT(Get<Label>("ErrorPanel/Message").Text(), testing::HasSubstr("Permission denied"));
  Files::SetStepGuard({});
  log.Take("Permission denied");
  log.Take("so it is kept as it was");
}

TEST_F(DataFolder, AFileThatReadsAtTheSecondTryCostsNothingAndIsNotTold) {
  Files::WriteAtomic(GameSettingsCore::SavePath(), R"({"_musicVolume": 25})");
  bool hasFailed = false;
  Files::SetStepGuard([&](FileStep step, const Files::Path& path) {
    const bool fails =
        step == FileStep::Read && path == GameSettingsCore::SavePath() && !std::exchange(hasFailed, true);
    return fails ? std::make_error_code(std::errc::permission_denied) : std::error_code();
  });
  StartToMenu();
  Seconds(1);
  Files::SetStepGuard({});
  EXPECT_FALSE(Ui()->IsOpened<MessagePanel>());
  EXPECT_EQ(App()->Settings()->MusicVolume(), 25);
  EXPECT_EQ(log.Take("Permission denied"), 1);
}

TEST_F(DataFolder, WhatAKilledSaveLeftBehindIsGoneAtTheNextStart) {
  const Files::Path data = Paths::PersistentData();
  for (const char* file : {"QuickSave/Quick_0_0/save.gsv", "Save/GameSave_0_1/save.gsv"}) {
    Files::WriteAtomic(data / file, "kept");
  }
  for (const char* file : {"QuickSave/Quick_0_0/screen.png.tmp", "GlobalData/memory.bin.tmp", "QuickSave.new/save.gsv",
                           "AutoSave.new/save.gsv.tmp", "Save.new/save.gsv"}) {
    Files::WriteAtomic(data / file, "left over");
  }
  StartToMenu();
  std::vector<Files::Path> left;
  for (const Files::Path& file : Files::ListFilesRecursively(data))
    left.push_back(std::filesystem::relative(file, data));
  EXPECT_THAT(left, testing::IsSupersetOf({"QuickSave/Quick_0_0/save.gsv", "Save/GameSave_0_1/save.gsv"}));
  for (const Files::Path& file : left) {
    EXPECT_NE(file.extension(), ".tmp") << file;
    EXPECT_THAT(file.begin()->string(), testing::Not(testing::EndsWith(".new"))) << file;
  }
}

TEST_F(DataFolder, OneCopyKeepsTheFolderThroughAReturnToTheMenu) {
  StartToMenu();
  RestartToMenu();
  EXPECT_FALSE(Files::Lock(Paths::PersistentData() / "lanternkeep.lock"));
}

}  // namespace
}  // namespace lk
