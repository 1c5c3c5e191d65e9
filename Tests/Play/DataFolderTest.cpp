#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "Engine/Platform/Application.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Memory/MemoryCore.h"
#include "Scripts/Cores/Save/DataFolder.h"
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

  /// Starts a second copy of the game on a data folder that another copy holds. A language that is not installed
  /// would be written over at once by an owner.
  void StartSecondCopy(const char* language, const char* shown) {
    Files::WriteAtomic(GameSettingsCore::SavePath(), Format(R"({{"_localization": "{}"}})", language));
    // A start of its own would delete this and rewrite the settings.
    Files::WriteAtomic(MemoryCore::SavePath(), "broken");
    const Files::FolderLock running = Files::LockFolder(Paths::PersistentData());
    ASSERT_TRUE(running);
    const auto before = Contents();

    Start("launcher");
    WaitForPanel<MessagePanel>();
    EXPECT_EQ(Get<Label>("MessagePanel/Message").Text(), Loc("already_running"));
    EXPECT_EQ(App()->Settings()->Localization(), shown);
    Screenshot(Format("shell.already_running.{}", language));
    Click("MessagePanel/Confirm");
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(Contents(), before);
    EXPECT_FALSE(lk::DataFolder::IsOwned());
  }

  /// Starts with the system refusing a step in the data folder, which it may do again as soon as it likes. The player
  /// is told, and every file stays as it is, whatever this copy does that would write one.
  void StartRefused(FileStep refused, std::string_view name) {
    Files::SetStepGuard([refused](FileStep step, const Files::Path& path) {
      const bool isData = path.string().starts_with(Paths::PersistentData().string());
      return step == refused && isData ? std::make_error_code(std::errc::permission_denied) : std::error_code();
    });
    StartToMenu();
    WaitForPanel<MessagePanel>();
    EXPECT_EQ(Get<Label>("MessagePanel/Message").Text(),
              FormatText(Loc("storage_not_owned"), Paths::PersistentData().string()));
    Screenshot(Format("shell.cannot_own_the_folder.{}", name));
    Click("MessagePanel/Confirm");
    WaitForPanel<ErrorPanel>();
    EXPECT_THAT(Get<Label>("ErrorPanel/Message").Text(), testing::HasSubstr("Permission denied"));
    Click("ErrorPanel/Close");
    Files::SetStepGuard({});
    EXPECT_FALSE(lk::DataFolder::IsOwned());

    const auto before = Contents();
    StartNewGame();
    EXPECT_THROW(Do("!AddMemoryItem {_memoryItem: memory.old_light}"), FileError);
    QuickSave();
    EXPECT_THROW(App()->SettingsCore()->SaveSettings(), FileError);
    Seconds(1);
    EXPECT_EQ(Contents(), before);
    EXPECT_FALSE(Ui()->IsOpened<ErrorPanel>());
    EXPECT_FALSE(Ui()->IsOpened<MessagePanel>());
    log.Take("Permission denied");
    log.Take("held by another process");
    log.Take("so it is kept as it was");
  }
};

TEST_F(DataFolder, ASecondCopySaysTheGameIsRunningAndLeavesWithoutWriting) { StartSecondCopy("english", "english"); }

TEST_F(DataFolder, ASecondCopySaysSoInThePlayersLanguage) { StartSecondCopy("russian", "russian"); }

TEST_F(DataFolder, ASecondCopyKeepsALanguageThatIsNotInstalled) { StartSecondCopy("klingon", "english"); }

// Whatever keeps the folder from this copy as it starts, it owns nothing for the rest of the run, since another copy
// may take the folder as soon as it can be reached. Before the menu there is nothing to tell it in.
TEST_F(DataFolder, AFolderThatCannotBeReachedAtStartUpIsToldAndNotWrittenOnceItCanBe) {
  StartRefused(FileStep::Inspect, "unreachable");
}

TEST_F(DataFolder, AFolderThatCannotBeLockedIsToldAndNotWritten) { StartRefused(FileStep::Lock, "unlocked"); }

// The folder is moved away while the game runs, and another takes its place, which another copy may own by now.
TEST_F(DataFolder, AFolderPutInThePlaceOfTheOwnedOneIsNotWrittenAndThePlayerIsTold) {
  StartToMenu();
  StartNewGame();
  const Files::Path data = Paths::PersistentData();
  std::filesystem::rename(data, data.string() + ".moved");
  std::filesystem::create_directory(data);
  QuickSave();
  WaitForPanel<MessagePanel>();
  EXPECT_EQ(Get<Label>("MessagePanel/Message").Text(), FormatText(Loc("storage_not_owned"), data.string()));
  EXPECT_FALSE(lk::DataFolder::IsOwned());
  EXPECT_TRUE(std::filesystem::is_empty(data));
  log.Take("held by another process");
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

// Only the names that the game itself writes go; the player's own files stay, whatever they are called.
TEST_F(DataFolder, WhatAKilledSaveLeftBehindIsGoneAtTheNextStart) {
  const Files::Path data = Paths::PersistentData();
  const std::vector<Files::Path> players = {"notes.tmp", "Backup/old_save.tmp", "GlobalData/mine.tmp",
                                            "Save/GameSave_0_1/notes.tmp", "Save.old/save.gsv.tmp"};
  for (const char* file : {"QuickSave/Quick_0_0/save.gsv", "Save/GameSave_0_1/save.gsv"}) {
    Files::WriteAtomic(data / file, "kept");
  }
  for (const Files::Path& file : players) Files::WriteAtomic(data / file, "the player's");
  for (const char* file :
       {"QuickSave/Quick_0_0/screen.png.tmp", "GlobalData/memory.bin.tmp", "GlobalData/settings.ini.previous.tmp",
        "QuickSave.new/save.gsv", "AutoSave.new/save.gsv.tmp", "Save.new/save.gsv"}) {
    Files::WriteAtomic(data / file, "left over");
  }
  StartToMenu();
  std::vector<Files::Path> left;
  for (const Files::Path& file : Files::ListFilesRecursively(data))
    left.push_back(std::filesystem::relative(file, data));
  EXPECT_THAT(left, testing::IsSupersetOf({"QuickSave/Quick_0_0/save.gsv", "Save/GameSave_0_1/save.gsv"}));
  EXPECT_THAT(left, testing::IsSupersetOf(players));
  for (const Files::Path& file : left) {
    if (std::ranges::count(players, file) > 0) continue;
    EXPECT_NE(file.extension(), ".tmp") << file;
    EXPECT_THAT(file.begin()->string(), testing::Not(testing::EndsWith(".new"))) << file;
  }
  EXPECT_EQ(log.Take("a write cut short had left"), 6);
}

TEST_F(DataFolder, OneCopyKeepsTheFolderThroughAReturnToTheMenu) {
  StartToMenu();
  RestartToMenu();
  EXPECT_TRUE(lk::DataFolder::IsOwned());
  EXPECT_FALSE(Files::LockFolder(Paths::PersistentData()));
}

}  // namespace
}  // namespace lk
