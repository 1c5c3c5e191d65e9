
/*
 * Saves, damages and loads games, and checks that earlier saves outlast a failure and that the
 * player is told of it in plain words. A number written into each record tells the saves apart, so
 * a test can say which one a slot holds and which one was loaded. Disk faults come from a step
 * guard, which sees the file steps and may answer one with an error. That guard holds for the
 * whole process until it is replaced, so it is cleared after each test. Expected errors are taken
 * from the log by their text, often with an exact count.
 */
#include <chrono>
#include <iostream>
#include <ranges>

#include "Engine/Assets/Catalog.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Days/DaysCore.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Save/GamePreset.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/UI/Fader/FadePanel.h"
#include "Scripts/UI/HUD/MainHUD.h"
#include "Scripts/UI/Menu/MainMenuPanel.h"
#include "Scripts/UI/Saves/SavePanel.h"
#include "Scripts/UI/Shared/ErrorPanel.h"
#include "Scripts/UI/Shared/MailPanel.h"
#include "Scripts/UI/Shared/MessagePanel.h"
#include "Tests/Play/GameTest.h"
#include "Tests/Support/FakePrograms.h"

namespace lk {

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsSupersetOf;

class Saving : public GameTest {
 protected:
  void SetUp() override { StartFrom("preset.sandbox"); }
  void TearDown() override {
    // Cleared before the base class tears down, so that its own file operations and those of the
    // next test do not meet the fault.
    Files::SetStepGuard({});
    GameTest::TearDown();
  }

  /// The running game's record, told apart from others by a number.
  static GameSave& Numbered(int number) {
    // The number is kept as a special word and so goes into the file with the rest. The next call
    // numbers the same running record anew, so write this one first.
    Save()->AddSpecialWord("[number]", std::to_string(number));
    return Save()->SaveGame(*Game());
  }
  // Gives -1 for a record that could not be read. The numbers in use start at 0, so the two cannot
  // be confused.
  static int NumberOf(const std::shared_ptr<GameSave>& save) {
    return save ? std::stoi(save->GetSpecialWord("[number]")) : -1;
  }
  // Keyed by the index within a page: two saves with the same index on different pages would fall
  // together here.
  static std::map<int, int> NumbersByIndex(SaveType type) {
    std::map<int, int> numbers;
    for (const GameSavePack& pack : SaveUtility::GetSaves(type)) numbers[pack.Index] = NumberOf(pack.Save);
    return numbers;
  }
  // As a set, it tells which saves survive wherever they stand, and counts one that is found twice
  // only once.
  static std::set<int> Numbers(SaveType type) {
    const auto numbers = NumbersByIndex(type);
    return {std::views::values(numbers).begin(), std::views::values(numbers).end()};
  }
  // Leaves the numbers 1 to 10 in the ring, the newest first: index 0 holds 10 and index 9 holds
  // 1. The folder is removed first, so that nothing of an earlier round stays.
  static void FillQuickRing() {
    Files::Remove(SaveUtility::GetSaveFolder(SaveType::Quick));
    for (int number = 1; number <= SaveUtility::kMaxSlots; ++number)
      SaveUtility::SpecialSave(Numbered(number), SaveType::Quick);
  }

  /// The automatic save as the map opens is followed by a swap, which closes whatever was open.
  void OpenTheMapOnAFullDisk(const char* language) {
    SetLanguage(language);
    // Refuses writing under the player's data folder and nothing else, so the game can still read,
    // and files elsewhere, such as the screenshots, are not affected.
    Files::SetStepGuard([](FileStep step, const auto& path) {
      const bool isFull = step == FileStep::Write && path.string().starts_with(Paths::PersistentData().string());
      return isFull ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
    });
    Click("Buttons/Map");
    WaitForPanel<MessagePanel>();
    // The failed save must not have kept the map from opening.
    EXPECT_EQ(Game()->GetPart<LocationManager>()->ActiveLocationGuid(), "location.moor");
    const std::string told = Get<Label>("MessagePanel/Message").Text();
    // The message names both the folder and the reason, so the player knows where to make room.
    EXPECT_THAT(told, testing::HasSubstr(Paths::PersistentData().string()));
    EXPECT_THAT(told, testing::HasSubstr(Loc("storage_full")));
    Settle();
    Screenshot(Format("shell.cannot_save.{}", language));
    Click("MessagePanel/Cancel");
    Settle();
    EXPECT_GE(log.Take("No space left"), 1);
  }

  /// The notice that a save cannot be read, which shows the technical text only when asked.
  void CloseUnreadableNotice(std::string_view details) {
    WaitForPanel<MessagePanel>();
    EXPECT_EQ(Get<Label>("MessagePanel/Message").Text(), Loc("saves_unreadable"));
    // The technical text must not come up by itself, but only after the Confirm button.
    EXPECT_FALSE(Ui()->IsOpened<ErrorPanel>());
    Click("MessagePanel/Confirm");
    WaitForPanel<ErrorPanel>();
    EXPECT_THAT(Get<Label>("ErrorPanel/Message").Text(), testing::HasSubstr(details));
    Click("ErrorPanel/Close");
  }

  /// The running game's record with one field replaced, as a hand-made file might have it.
  static std::shared_ptr<GameSave> Tampered(const std::string& field, Node value) {
    // Works on the record as a tree of nodes, which allows values that the game itself would not
    // write.
    Node record = Serializer::ToNode(Numbered(0));
    // The whole node is replaced, its key included, so the new one must take over the field's
    // name. The field must exist in the record.
    value.key = field;
    *std::ranges::find(record.items, field, &Node::key) = value;
    return Serializer::FromNode<std::shared_ptr<GameSave>>(record, Reader::Form::Binary);
  }

  /// Makes the file operations fail from the given step on, as after a kill, or at that step alone. Tells whether the
  /// write reported success, and through `wasReached` whether it has that many steps.
  static bool WriteFailingAt(int fatalStep, bool isKill, bool& wasReached, const std::function<void()>& write) {
    int step = 0;
    Files::SetStepGuard([&](FileStep, const auto&) {
      // With fatalStep 2, a kill lets steps 0 and 1 pass and fails 2 and whatever follows, while
      // the other way fails step 2 alone. The counter goes up in both cases.
      const bool fails = isKill ? step++ >= fatalStep : step++ == fatalStep;
      return fails ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
    });
    bool isMade = true;
    try {
      write();
    } catch (const FileError&) {
      // A FileError is the one expected way to fail. Any other exception goes on up and fails the
      // test.
      isMade = false;
    }
    // The guard refers to the local counter, so it must be gone before this method returns.
    Files::SetStepGuard({});
    // A write of 5 steps leaves the counter at 5: step 4 was reached and step 5 was not. Callers
    // raise the step until this turns false, and so try each one.
    wasReached = step > fatalStep;
    return isMade;
  }
};

TEST_F(Saving, TheRingKeepsTheTenNewestAndItsGaps) {
  FillQuickRing();
  // Takes number 8 out of the middle. The next save moves the others up by one place and the gap
  // along with them, from index 2 to 3, and pushes number 1 off the end.
  SaveUtility::RemoveSaveGame(SaveType::Quick, 2, 0);
  SaveUtility::SpecialSave(Numbered(11), SaveType::Quick);
  EXPECT_EQ(NumbersByIndex(SaveType::Quick),
            (std::map<int, int>{{0, 11}, {1, 10}, {2, 9}, {4, 7}, {5, 6}, {6, 5}, {7, 4}, {8, 3}, {9, 2}}));
}

TEST_F(Saving, NoFailureAtAnyStepOfAQuickSaveLosesAnEarlierOne) {
  for (const bool isKill : {false, true}) {
    bool wasReached = true;
    // The last round asks for a step that the save does not have, so it also checks a save without
    // any fault.
    for (int step = 0; wasReached; ++step) {
      SCOPED_TRACE(Format("step {}, kill {}", step, isKill));
      FillQuickRing();
      const bool isMade =
          WriteFailingAt(step, isKill, wasReached, [] { SaveUtility::SpecialSave(Numbered(11), SaveType::Quick); });
      // If the save reports success, 11 must be there and 1 may have left the ring. If not, all
      // ten old ones must still be there.
      EXPECT_THAT(Numbers(SaveType::Quick), IsSupersetOf({isMade ? 11 : 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
      // A save that failed late may already be in place, so 11 is allowed even then. Otherwise 10
      // must still be the newest, not an older one.
      EXPECT_THAT(NumberOf(SaveUtility::GetLastQuickSave()), testing::AnyOf(11, isMade ? 11 : 10));
      EXPECT_GT(NumberOf(SaveUtility::GetLastSave()), 0);

      // Whatever the fault left half done must not stand in the way of the next save.
      SaveUtility::SpecialSave(Numbered(12), SaveType::Quick);
      EXPECT_EQ(NumberOf(SaveUtility::GetLastQuickSave()), 12);
    }
  }
}

TEST_F(Saving, NoFailureAtAnyStepOfOverwritingASlotLosesIt) {
  bool wasReached = true;
  for (int step = 0; wasReached; ++step) {
    // Put back before each round, because the round before may have left either record in the
    // slot.
    SaveUtility::SaveGame(Numbered(1), SaveType::GameSave, 5, 2);
    const bool isMade =
        WriteFailingAt(step, true, wasReached, [] { SaveUtility::SaveGame(Numbered(2), SaveType::GameSave, 5, 2); });
    // Exactly one save is listed, at index 5. It is the new one if the write reported success, and
    // either of the two if not, but never a damaged one, which would give -1.
    EXPECT_THAT(NumbersByIndex(SaveType::GameSave), ElementsAre(testing::Pair(5, testing::AnyOf(2, isMade ? 2 : 1))))
        << step;
  }
}

TEST_F(Saving, OnAFullDiskTheGameSaysSoAndGoesOn) {
  // The same full disk as above: writing into the player's data folder fails, and everything else
  // works.
  Files::SetStepGuard([](FileStep step, const auto& path) {
    const bool isFull = step == FileStep::Write && path.string().starts_with(Paths::PersistentData().string());
    return isFull ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
  });
  QuickSave();
  WaitForPanel<MessagePanel>();
  EXPECT_THAT(Get<Label>("MessagePanel/Message").Text(), testing::HasSubstr(Loc("storage_full")));
  Click("MessagePanel/Confirm");
  WaitForPanel<ErrorPanel>();
  Screenshot("shell.error");
  Click("ErrorPanel/Close");
  // Moving on must work although the save that goes with it fails as well. This is the second of
  // the log lines counted below.
  GoTo("location.room");
  EXPECT_EQ(Game()->GetPart<LocationManager>()->ActiveLocationGuid(), "location.room");
  EXPECT_GE(log.Take("No space left"), 2);

  // As soon as there is room again, a save works without a restart.
  Files::SetStepGuard({});
  QuickSave();
  EXPECT_NE(SaveUtility::GetLastQuickSave(), nullptr);
}

TEST_F(Saving, AnAutomaticSaveThatFailsIsToldOnceTheMapIsOpen) {
  OpenTheMapOnAFullDisk("english");
  // Once is enough: the next failure is only logged, and the developer's panel is not the player's business.
  Game()->AutoSave();
  QuickSave();
  Seconds(1);
  EXPECT_FALSE(Ui()->IsAnyOpen());
  // One line for the automatic save and one for the quick save. Those from opening the map were
  // already taken.
  EXPECT_EQ(log.Take("No space left"), 2);
}

// A test of its own and not a second round, because the failure is told only once a run.
TEST_F(Saving, AnAutomaticSaveThatFailsIsToldInThePlayersLanguage) { OpenTheMapOnAFullDisk("russian"); }

TEST_F(Saving, ASaveWhosePictureCannotBeWrittenIsMadeAndSaysSo) {
  Files::SetStepGuard([](FileStep step, const auto& path) {
    // The picture is first written under a temporary name, so this hits the picture alone and lets
    // the record through.
    const bool isFull = step == FileStep::Write && path.filename() == "screen.png.tmp";
    return isFull ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
  });
  QuickSave();
  WaitForPanel<MessagePanel>();
  // Compares only the beginning of the text, its first 20 bytes.
  EXPECT_THAT(Get<Label>("MessagePanel/Message").Text(), testing::StartsWith(Loc("storage_picture").substr(0, 20)));
  Screenshot("shell.picture_missing");
  EXPECT_EQ(log.Take("The save is made, without its picture"), 1);
  EXPECT_NE(SaveUtility::GetLastQuickSave(), nullptr);
}

TEST_F(Saving, DamagedSlotsAndThumbnailsArePassedOver) {
  for (const int index : {0, 1, 2}) SaveUtility::SaveGame(Numbered(index), SaveType::GameSave, index, 0);
  // The pictures are written some frames after their records. Without this, they could replace the
  // spoiled ones below.
  Frames();
  const auto slot = [](int index) { return SaveUtility::GenerateDirectoryPath(SaveType::GameSave, index, 0); };
  Files::WriteAtomic(slot(0) / "save.gsv", "junk");
  Files::WriteAtomic(slot(1) / "screen.png", "\x89PNG junk");
  // 8 kB that decode to 256 MB.
  Files::WriteAtomic(slot(2) / "screen.png",
                     Files::Read(Paths::ReadOnlyData().parent_path() / "Fixtures/Saves/thumbnail.bomb"));
  // A folder without a record in it is not a save and must not be listed.
  Files::CreateFolder(SaveUtility::GetSaveFolder(SaveType::GameSave) / "empty");
  const auto packs = SaveUtility::GetSaves(SaveType::GameSave);
  EXPECT_EQ(log.Take("not a file of this game"), 1);
  // The damaged record keeps its slot, so that nothing is written over it unasked.
  EXPECT_THAT(packs, ElementsAre(Field(&GameSavePack::Index, 0), Field(&GameSavePack::Index, 1),
                                 Field(&GameSavePack::Index, 2)));
  EXPECT_TRUE(packs[0].IsDamaged);
  // Even a record that cannot be read is shown with a date, so the player can tell which one it
  // is.
  EXPECT_NE(packs[0].DamagedDate, "");
  for (const int index : {1, 2}) EXPECT_EQ(SaveUtility::GetSpriteByPath(packs[index].Folder), nullptr);
  // 8192 x 8192 pixels of 4 bytes each would take 256 MB, so the picture is refused for its size.
  EXPECT_EQ(log.Take("8192 x 8192 is larger than expected"), 1);
}

TEST_F(Saving, TheLoadScreenReadsThePicturesOfItsPageOnlyAndOneAFrame) {
  // Ten saves fill the first page, and the one after them goes to the second.
  for (const int index : std::views::iota(0, 10)) SaveUtility::SaveGame(Numbered(index), SaveType::GameSave, index, 0);
  SaveUtility::SaveGame(Numbered(10), SaveType::GameSave, 0, 1);
  Frames();
  // 64 kB whose data goes on, past the picture's rows, to inflate 64 MB.
  const std::string inflating = Files::Read(Paths::ReadOnlyData().parent_path() / "Fixtures/Saves/thumbnail.inflating");
  for (const GameSavePack& pack : SaveUtility::GetSaves(SaveType::GameSave)) {
    // Each picture read from now on leaves one refusal in the log, so the refusals count the
    // pictures that were read.
    Files::WriteAtomic(pack.Folder / "screen.png", inflating);
  }
  constexpr std::string_view kRefused = "more image data than its rows hold";
  const auto started = std::chrono::steady_clock::now();
  Ui()->Open<SavePanel>({.Logic = SavePaneLogic::Load});
  EXPECT_EQ(log.Take(kRefused), 0) << "the screen opens before it reads any picture";
  Frames();
  // One frame, one picture.
  EXPECT_EQ(log.Take(kRefused), 1);
  Frames(12);
  // The other nine of the page, which makes ten in all. Twelve frames are more than enough for
  // them, so an eleventh would show if the next page were read too.
  EXPECT_EQ(log.Take(kRefused), 9) << "only the page on show";
  std::cout << "ten inflating pictures read in "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() << " s\n";
  Screenshot("saves.inflating");
  Click("Page2");
  Frames(12);
  // The single picture of the second page, read once that page is shown.
  EXPECT_EQ(log.Take(kRefused), 1);
}

TEST_F(Saving, ASaveThatCannotBeReadShowsSoAndIsWrittenOverOnlyAfterAsking) {
  SaveUtility::SaveGame(Numbered(1), SaveType::GameSave, 0, 0);
  Frames();
  const Files::Path record = SaveUtility::GenerateDirectoryPath(SaveType::GameSave, 0, 0) / "save.gsv";
  Files::WriteAtomic(record, "junk");
  for (const char* language : {"english", "russian"}) {
    SetLanguage(language);
    Press(Key::Escape);
    Click("GameMenuPanel/Save");
    WaitFor("Slot1/Damaged");
    // Told once a run, in the player's words, with the technical text behind Details.
    if (language == std::string_view("english")) CloseUnreadableNotice("not a file of this game");
    Seconds(1);
    // The second time round, in Russian, the notice must not come again.
    EXPECT_FALSE(Ui()->IsOpened<MessagePanel>());
    EXPECT_THAT(Get<Label>("Slot1/Date").Text(), testing::Not(testing::IsEmpty()));
    Driver::Screenshot(Format("saves.damaged.{}", language));
    // Clicking a damaged slot asks before it writes. After Cancel the file still holds exactly
    // what it held before.
    Click("Slot1");
    WaitForPanel<MessagePanel>();
    Click("MessagePanel/Cancel");
    Settle();
    EXPECT_EQ(Files::Read(record), "junk");
    Click("SavePanel/Close");
    Press(Key::Escape);
    Settle();
  }
  // One line for each of the two times the screen was opened, although the player was told once.
  EXPECT_EQ(log.Take("not a file of this game"), 2);
}

TEST_F(Saving, SlotsThatCannotBeListedAreNotTakenForEmptyOnes) {
  // Even root cannot look through a link to itself, which fails as a folder without rights does.
  const Files::Path folder = SaveUtility::GetSaveFolder(SaveType::GameSave);
  // A link that points to its own name can never be resolved. The folder must not exist yet, or
  // the link could not be made.
  std::filesystem::create_directory_symlink(folder.filename(), folder);
  Press(Key::Escape);
  Click("GameMenuPanel/Save");
  // No slot can be known to be empty, so even one that was never used is marked as damaged.
  WaitFor("Slot3/Damaged");
  CloseUnreadableNotice("Too many levels of symbolic links");
  Seconds(1);
  Click("Slot3");
  WaitForPanel<MessagePanel>();
  // The question is the one for a slot in use, since writing might destroy a save that cannot be
  // seen.
  EXPECT_EQ(Get<Label>("MessagePanel/Message").Text(), Loc("saves_ask_overwrite"));
  EXPECT_GE(log.Take("Too many levels of symbolic links"), 1);
}

TEST_F(Saving, ContinueAndTheQuickLoadPassOverANewestSaveThatCannotBeReadAndSaySo) {
  // Older than the ring, so it must not be the one that is loaded.
  SaveUtility::SaveGame(Numbered(0), SaveType::GameSave, 0, 0);
  FillQuickRing();
  // Index 0 is the newest, number 10. The next one that can be read is number 9.
  Files::WriteAtomic(SaveUtility::GenerateDirectoryPath(SaveType::Quick, 0, 0) / "save.gsv", "junk");
  const auto loadedOlder = [this](const char* language) {
    WaitForPanel<MessagePanel>();
    EXPECT_EQ(Save()->GetSpecialWord("[number]"), "9");
    // The message gives the date of the save that was loaded instead, so the player knows how far
    // back it goes.
    EXPECT_THAT(Get<Label>("MessagePanel/Message").Text(), testing::HasSubstr(Save()->SaveDate()));
    Driver::Screenshot(Format("saves.loaded_older.{}", language));
    Click("MessagePanel/Confirm");
    WaitForPanel<ErrorPanel>();
    EXPECT_THAT(Get<Label>("ErrorPanel/Message").Text(), testing::HasSubstr("not a file of this game"));
    Click("ErrorPanel/Close");
    Settle();
  };
  QuickLoad();
  loadedOlder("english");

  // The same again from the main menu, where Continue chooses the save.
  RestartToMenu();
  SetLanguage("russian");
  Click("MainMenuPanel/Continue");
  Settle();
  loadedOlder("russian");
  // One for the quick load and one for Continue.
  EXPECT_EQ(log.Take("not a file of this game"), 2);
}

TEST_F(Saving, ASaveThatCannotBeReadLeavesTheRingSetAsideAndOthersAreDeleted) {
  FillQuickRing();
  // Index 9 holds the oldest save, the first to leave the ring.
  Files::WriteAtomic(SaveUtility::GenerateDirectoryPath(SaveType::Quick, 9, 0) / "save.gsv", "junk");
  // This save pushes the damaged record off the end, and the next one pushes off number 2, which
  // can be read and is simply deleted.
  SaveUtility::SpecialSave(Numbered(11), SaveType::Quick);
  SaveUtility::SpecialSave(Numbered(12), SaveType::Quick);
  const Files::Path aside = Paths::PersistentData() / "Damaged/QuickSave";
  // The damaged one alone is kept, under the index 10 it would have had, one past the end of the
  // ring.
  EXPECT_EQ(Files::ListFolders(aside), std::vector{aside / "Quick_0_10"});
  EXPECT_EQ(Files::Read(aside / "Quick_0_10/save.gsv"), "junk");
  EXPECT_EQ(Numbers(SaveType::Quick), (std::set{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(log.Take("leaves the ring set aside"), 1);
  // How often the record was tried is left open here, so this count is not compared.
  log.Take("not a file of this game");

  WaitForPanel<MessagePanel>();
  // The player is told where the record has been put.
  EXPECT_THAT(Get<Label>("MessagePanel/Message").Text(), testing::HasSubstr(aside.string()));
  Screenshot("saves.set_aside");
}

// An old slot folder that cannot be entered, as one left by another user, costs that slot and no other.
TEST_F(Saving, ContinueTakesTheNewestSaveThatReadsPastAnOlderOneThatCannotBeReached) {
  // The oldest of the three saves, and the one that is made unreachable below.
  SaveUtility::SaveGame(Numbered(1), SaveType::GameSave, 0, 0);
  Frames();  // Its picture too is older than the rest.
  SaveUtility::SpecialSave(Numbered(2), SaveType::Auto);
  SaveUtility::SaveGame(Numbered(3), SaveType::GameSave, 1, 0);
  Frames();
  const Files::Path old = SaveUtility::GenerateDirectoryPath(SaveType::GameSave, 0, 0);
  // The guard keeps its own copy of the path, as it stays set until TearDown, when the locals of
  // the test are gone.
  Files::SetStepGuard([old](FileStep step, const Files::Path& path) {
    // The slash keeps out other folders whose names merely begin in the same way.
    const bool isInside = path.string().starts_with(old.string() + "/");
    return isInside || (path == old && step == FileStep::List) ? std::make_error_code(std::errc::permission_denied)
                                                               : std::error_code();
  });
  std::string passedOver;
  EXPECT_EQ(NumberOf(SaveUtility::GetLastSave(&passedOver)), 3);
  // passedOver would name a newer save that had to be skipped. Here nothing was lost by skipping,
  // so it stays empty and Continue shows no message.
  EXPECT_EQ(passedOver, "") << "the save that cannot be reached is older";
  RestartToMenu();
  Click("MainMenuPanel/Continue");
  WaitUntil([] { return Save() && Save()->GetSpecialWord("[number]") == "3"; }, "the newest save");
  Seconds(1);
  EXPECT_FALSE(Ui()->IsAnyOpen());
  log.Take("Permission denied");
}

TEST_F(Saving, ASaveDatedInTheFutureHidesNoneMadeSince) {
  // Sets the record's file time two days ahead, as if the clock had been wrong.
  const auto dateAhead = [](const Files::Path& slot) {
    std::filesystem::last_write_time(slot / "save.gsv",
                                     std::filesystem::file_time_type::clock::now() + std::chrono::days(2));
  };
  // Left behind by a clock that was ahead, or put back from a backup.
  SaveUtility::SaveGame(Numbered(1), SaveType::GameSave, 0, 0);
  dateAhead(SaveUtility::GenerateDirectoryPath(SaveType::GameSave, 0, 0));
  SaveUtility::SpecialSave(Numbered(2), SaveType::Quick);
  // Number 1 has the later date, but number 2 was made after it and must win.
  EXPECT_EQ(NumberOf(SaveUtility::GetLastSave()), 2);

  // Within a ring its order holds whatever the dates say.
  dateAhead(SaveUtility::GenerateDirectoryPath(SaveType::Quick, 0, 0));
  // Moves the save with the future date to index 1. Index 0 is now number 3, which is the newest
  // whatever the dates are.
  SaveUtility::SpecialSave(Numbered(3), SaveType::Quick);
  EXPECT_EQ(NumberOf(SaveUtility::GetLastSave()), 3);
  // The same across kinds: a slot written after the ring's save must win over the future date
  // inside the ring.
  SaveUtility::SaveGame(Numbered(4), SaveType::GameSave, 1, 0);
  EXPECT_EQ(NumberOf(SaveUtility::GetLastSave()), 4);
}

TEST_F(Saving, WhenNoSaveReadsContinueAndTheQuickLoadSaySoInThePlayersWords) {
  QuickSave();
  Files::SetStepGuard([](FileStep step, const Files::Path& path) {
    // Bars what lies inside the quick saves' folder, so the one save there is can be found but not
    // looked at.
    const bool isQuick = path.string().starts_with(SaveUtility::GetSaveFolder(SaveType::Quick).string() + "/");
    return isQuick && step == FileStep::Inspect ? std::make_error_code(std::errc::permission_denied)
                                                : std::error_code();
  });
  const auto toldNoneReads = [this](const char* language, std::string_view details) {
    WaitForPanel<MessagePanel>();
    EXPECT_EQ(Get<Label>("MessagePanel/Message").Text(), Loc("saves_none_readable"));
    Driver::Screenshot(Format("saves.none_readable.{}", language));
    Click("MessagePanel/Confirm");
    WaitForPanel<ErrorPanel>();
    EXPECT_THAT(Get<Label>("ErrorPanel/Message").Text(), testing::HasSubstr(details));
    Click("ErrorPanel/Close");
    Settle();
  };
  // The load is meant to fail, so the key is pressed directly and the test waits for the message
  // instead of a loaded game.
  Press(Key::F9);
  toldNoneReads("english", "Permission denied");
  EXPECT_GE(log.Take("Permission denied"), 1);

  Files::SetStepGuard({});
  SaveUtility::SaveGame(Numbered(1), SaveType::GameSave, 0, 0);
  // With the guard gone this quick save could be read again, and Continue would load it.
  Files::Remove(SaveUtility::GetSaveFolder(SaveType::Quick));
  Files::WriteAtomic(SaveUtility::GenerateDirectoryPath(SaveType::GameSave, 0, 0) / "save.gsv", "junk");
  RestartToMenu();
  SetLanguage("russian");
  Click("MainMenuPanel/Continue");
  toldNoneReads("russian", "not a file of this game");
  EXPECT_EQ(log.Take("not a file of this game"), 1);
}

TEST_F(Saving, ASaveThatCannotStartLeadsBackToAWorkingMenu) {
  // Three stray bytes in place of what the part had saved.
  const OrderedMap<std::string, Bytes> damagedPart{{"LocationManager", {1, 2, 3}}};
  // Each of these can be read as a record but cannot be started: two name an active location that
  // cannot be opened, and the third holds data that its part cannot read.
  for (const auto& save : {Tampered("_activeLocation", Node::OfText("location.gone")),
                           Tampered("_activeLocation", Node::OfText("launcher")),
                           Tampered("_partsData", Serializer::ToNode(damagedPart))}) {
    Game()->StartSession(save).Forget();
    WaitForPanel<ErrorPanel>();
    EXPECT_EQ(log.Take("DataError"), 1);
    Click("ErrorPanel/Close");
    EXPECT_FALSE(Game()->IsEnabled());
    // The failed start must not have saved itself, or Continue would lead straight back into it.
    EXPECT_FALSE(SaveUtility::IsHaveAutoSave());
    // Starting a new game shows that the menu really works after the failure.
    StartNewGame();
    EXPECT_TRUE(Game()->GetPart<MainHUD>()->IsVisible());
  }
}

TEST_F(Saving, ASwapToNothingLeavesThePlayerWhereTheyWere) {
  GoTo("location.gone");
  EXPECT_EQ(Game()->GetPart<LocationManager>()->ActiveLocationGuid(), "location.yard");
  // The pause menu opens, so the failed swap has not left the input blocked.
  Press(Key::Escape);
  WaitFor("GameMenuPanel");
}

TEST_F(Saving, NothingOfAStoppedGameReachesTheNext) {
  QuickSave();
  // The callback would leave a mark in many places at once: coins, the HUD, a save, the location,
  // the fader and a panel. The checks below look for each of these in the loaded game.
  Ui()->Open<MailPanel>({.TextKey = "intro_1", .OnRead = [] {
                           Save()->Resources().ChangeResourceCount(Asset<ItemSettings>("resource.coin"), 1);
                           Game()->GetPart<MainHUD>()->SetVisible(false);
                           Game()->AutoSave();
                           Game()->GetPart<LocationManager>()->Swap("location.room");
                           App()->GetPart<FadePanel>()->Open().Forget();
                           Ui()->Open<MessagePanel>({.MessageKey = "ask_quit", .SuccessTextKey = "menu_quit"});
                         }});
  QuickLoad();
  Seconds(1);
  // The 50 coins of the sandbox, without the one from the mail.
  EXPECT_EQ(Held("resource.coin"), 50);
  EXPECT_EQ(Game()->GetPart<LocationManager>()->ActiveLocationGuid(), "location.yard");
  EXPECT_TRUE(Game()->GetPart<MainHUD>()->IsVisible());
  EXPECT_FALSE(Ui()->IsAnyOpen());
  EXPECT_FALSE(SaveUtility::IsHaveAutoSave());
}

TEST_F(Saving, AQuickLoadAtAnyMomentOfASwapEndsInAPlayableGame) {
  QuickSave();
  // Tries 12 moments, from 0 to 44 frames after the swap has begun, so the load meets it at
  // different stages.
  for (int frames = 0; frames < 48; frames += 4) {
    Game()->GetPart<LocationManager>()->Swap("location.room");
    Frames(frames);
    Game()->StartSession(SaveUtility::GetLastQuickSave()).Forget();
    Settle();
    // The saved location must win over the swap that was under way. The frame count tells which
    // moment failed.
    ASSERT_EQ(Game()->GetPart<LocationManager>()->ActiveLocationGuid(), "location.yard") << frames;
  }
}

TEST_F(Saving, AnOldSaveIsRefusedInItsSlotButCanBeImported) {
  // The save is made on day 9 and the running game set back to day 1, so reaching day 9 at the end
  // proves that the import was loaded.
  Game()->GetPart<DaysCore>()->SetDays(9);
  // Version 0 marks the record as old.
  SaveUtility::SaveGame(*Tampered("_saveVersion", Serializer::ToNode(0)), SaveType::GameSave, 0, 0);
  Game()->GetPart<DaysCore>()->SetDays(1);
  Press(Key::Escape);
  Click("GameMenuPanel/Load");
  WaitFor("Slot1/Old");
  Click("Slot1");
  Settle();
  // The click did not load anything, so the screen is still there.
  EXPECT_TRUE(Ui()->IsOpened<SavePanel>());

  // A file that is no save is told in the player's words, and leaves the screen as it was.
  const FakePrograms programs;
  const Files::Path junk = Paths::PersistentData() / "junk.gsv";
  Files::WriteAtomic(junk, "junk");
  programs.Add("zenity", Format("echo '{}'", junk.string()));
  Click("Import");
  WaitForPanel<MessagePanel>();
  EXPECT_EQ(Get<Label>("MessagePanel/Message").Text(), Loc("saves_file_unreadable"));
  Click("MessagePanel/Cancel");
  Settle();
  EXPECT_TRUE(Ui()->IsOpened<SavePanel>());
  EXPECT_EQ(log.Take("not a file of this game"), 1);

  // The same dialog now chooses the old save that its own slot refused. The import takes it.
  programs.Add("zenity",
               Format("echo '{}/save.gsv'", SaveUtility::GenerateDirectoryPath(SaveType::GameSave, 0, 0).string()));
  Click("Import");
  WaitUntil([] { return Game()->GetPart<DaysCore>()->Days() == 9; }, "the imported game", 100'000);
}

TEST_F(Saving, ADateOfAnyLengthOrMarkupStaysInItsSlot) {
  // Begins with markup and then grows to a million characters, so it tests both the tags and the
  // length.
  std::string date = "<b>12.05</b> <color=#FF0000>";
  while (date.size() < 1'000'000) date += "12.05.2026 21:14 ";
  SaveUtility::SaveGame(*Tampered("_saveDate", Serializer::ToNode(date)), SaveType::GameSave, 0, 0);
  // An ordinary save beside it, whose date must not be reported as overflowing.
  SaveUtility::SaveGame(Numbered(1), SaveType::GameSave, 1, 0);
  for (const char* language : {"english", "russian"}) {
    SetLanguage(language);
    Press(Key::Escape);
    Click("GameMenuPanel/Load");
    WaitForPanel<SavePanel>();
    const Label& shown = Get<Label>("Slot1/Date");
    // The tags stand in the visible text, which shows that they were not taken as formatting.
    EXPECT_THAT(shown.Layout().PlainText(), testing::StartsWith("<b>12.05</b> <color="));
    EXPECT_THAT(shown.Layout().PlainText(), testing::EndsWith("…"));
    const Rect box = shown.Rectangle().LocalRect();
    for (const CharacterBox& character : shown.Layout().Characters()) {
      // Judged by the centre of each character, so a slight overhang at the edge of the box is
      // allowed.
      EXPECT_TRUE(box.Contains(character.Box.Center())) << character.SourceIndex;
    }
    // Cut short, which is the one thing seen that does not fit.
    EXPECT_THAT(OverflowingLabels(), ElementsAre(testing::HasSubstr("Slot1/Filled/Date")));
    Driver::Screenshot(Format("saves.long_date.{}", language));
    Click("SavePanel/Close");
    Press(Key::Escape);
    Settle();
  }
}

}  // namespace

}  // namespace lk
