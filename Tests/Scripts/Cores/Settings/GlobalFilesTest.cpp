/*
 * Checks the game-wide files, namely the settings, the gallery of memories and the cache of shown
 * dialogs, against damage, failing reads and writes, and several copies of the game at once. A
 * test usually prepares files or faults, calls Start to build a root that loads them, and then
 * compares the parts' values with the stored files and the log. A further Start acts as the next
 * run of the game, with only the disk carried over. Faults are injected through the step guard of
 * Files, which is global and has to be cleared again.
 */
#include <map>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "Engine/Core/ScopeExit.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/Cores/Memory/MemoryCore.h"
#include "Scripts/Cores/Save/DataFolder.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/Cores/Settings/GlobalCacheCore.h"
#include "Tests/Support/ServicesTest.h"

namespace lk {
namespace {

class GlobalFilesTest : public ServicesTest {
 protected:
  /// A part of its own, as another copy of the game would have, loaded from the file as it is now.
  template <class Part>
  Ref<Part> Loaded() {
    // The new part does not replace the root's own one, and Result() waits until its load has
    // finished.
    const Ref<Part> part = root->Owner().AddComponent<Part>();
    part->Load({}).Result();
    return part;
  }
};

// Reads what is on the disk, which may differ from the settings that the running game holds.
GameSettings StoredSettings() { return Serializer::FromJson<GameSettings>(Files::Read(GameSettingsCore::SavePath())); }

/// The first `times` reads of each file fail, as they may while another program holds it.
void FailReads(int times) {
  // The counts are shared because the guard outlives this function, and because a lambda that
  // isn't mutable could not change a map captured by value.
  auto failed = std::make_shared<std::map<Files::Path, int>>();
  Files::SetStepGuard([=](FileStep step, const Files::Path& path) {
    // Each path has its own count. With `times` at 1, the first read of a file fails and the
    // second goes through; an empty error code lets the step proceed.
    if (step != FileStep::Read || (*failed)[path] == times) return std::error_code();
    ++(*failed)[path];
    return std::make_error_code(std::errc::permission_denied);
  });
}

TEST_F(GlobalFilesTest, SettingsAreWrittenAtTheFirstStartAndComeBackAtTheNext) {
  Start();
  EXPECT_EQ(GameSettingsCore::SavePath(), folder.Path() / "lanternkeep/GlobalData/settings.ini");
  EXPECT_EQ(StoredSettings().SymbolsPerSecond(), 160);
  // The language taken from the system is not written as if the player had chosen it.
  EXPECT_EQ(StoredSettings().Localization(), "");

  Settings().SetMusicVolume(25);
  Settings().SetTargetFPS(30);
  root->GetPart<GameSettingsCore>()->ApplyGameSettings(Hold(Settings()));
  // The frame rate is reset by hand, so the 30 found after the next Start can only have come from
  // the file.
  Application::SetTargetFrameRate(-1);
  Start();
  EXPECT_EQ(Settings().MusicVolume(), 25);
  EXPECT_EQ(Settings().Clone().Localization(), "english");
  EXPECT_EQ(Application::TargetFrameRate(), 30);
}

TEST_F(GlobalFilesTest, SettersRaiseTheirEventsAndOpacityStaysAPercentage) {
  // The opacity of 900 is cut to 100 on loading, and the size, which the file does not mention,
  // keeps its default of 34.
  Files::WriteAtomic(GameSettingsCore::SavePath(), R"({"_fontAlpha": 900})");
  Start();
  EXPECT_EQ(Settings().FontAlpha(), 100);
  EXPECT_EQ(Settings().FontSize(), 34);

  std::string events;
  Settings().OnValueChangedEvent.Add(root.Get(), [&] { events += 'v'; });
  Settings().OnLocChangedEvent.Add(root.Get(), [&] { events += 'l'; });
  // Only real changes raise an event. -5 is cut to 0 and gives one 'v'; -9 is cut to the same 0,
  // and 34 is already the size, so both stay silent. Of the three languages only Russian is a
  // change, which gives the single 'l'.
  Settings().SetFontAlpha(-5);
  Settings().SetFontAlpha(-9);
  Settings().SetFontSize(34);
  for (const char* language : {"", "english", "russian"}) Settings().SetLocalization(language);
  EXPECT_EQ(Settings().FontAlpha(), 0);
  EXPECT_EQ(events, "vl");
}

TEST_F(GlobalFilesTest, AnEditedFileCannotTakeValuesBeyondTheScreensRanges) {
  struct Case {
    std::string file;
    int fontSize, speed, frameRate, music, sounds;
  };
  // Values are cut to the nearer end of their range: a font size of 100000 becomes 44 and -3
  // becomes 26, a speed of 0 becomes 20 and 1000000 becomes 300. Fields that a file leaves out get
  // their defaults, as both volumes do in the second case. The third case has a language name of 1
  // MiB.
  for (const auto& [file, fontSize, speed, frameRate, music, sounds] : {
           Case{R"({"_fontSize": 100000, "_symbolsPerSecond": 0, "_targetFps": 0, "_musicVolume": -100,
                    "_sfxVolume": 1000000000, "_localization": "../../../../etc", "_lastSavePage": 2147483647})",
                44, 20, 30, 0, 100},
           Case{R"({"_fontSize": -3, "_symbolsPerSecond": 1000000, "_targetFps": -60, "_localization": "klingon",
                    "_lastSavePage": -4})",
                26, 300, 30, 60, 60},
           Case{R"({"_localization": ")" + std::string(size_t{1} << 20, 'x') + R"("})", 34, 160, 60, 60, 60},
       }) {
    Files::WriteAtomic(GameSettingsCore::SavePath(), file);
    Start();
    EXPECT_EQ(Settings().FontSize(), fontSize) << file;
    EXPECT_EQ(Settings().SymbolsPerSecond(), speed) << file;
    EXPECT_EQ(Application::TargetFrameRate(), frameRate) << file;
    EXPECT_EQ(Settings().MusicVolume(), music) << file;
    EXPECT_EQ(Settings().SfxVolume(), sounds) << file;
    // A page beyond the range goes back to the first, be it too high or negative.
    EXPECT_EQ(Settings().LastSavePage(), 0) << file;
    // An unknown language is treated as none chosen yet, and the file keeps it no longer.
    EXPECT_EQ(Settings().Localization(), "english") << file.substr(0, 200);
    EXPECT_THAT(StoredSettings().Localization(), testing::AnyOf("", "english")) << file.substr(0, 200);
  }
  // The setter keeps the same limits as the loading does.
  Settings().SetFontSize(0);
  EXPECT_EQ(Settings().FontSize(), 26);
  // The frame rate belongs to the process and not to the root, so it would carry over into later
  // tests.
  Application::SetTargetFrameRate(-1);
}

TEST_F(GlobalFilesTest, ADamagedFileIsSetAsideAndTheGameGoesOnFromItsPreviousGeneration) {
  Start();
  // Each call loads the file, adds one character and writes it. The second write therefore leaves
  // the file with "odile" alone as the previous generation.
  Loaded<MemoryCore>()->OnCharacterOpen("odile");
  Loaded<MemoryCore>()->OnCharacterOpen("keeper");
  std::string flipped = Files::Read(MemoryCore::SavePath());
  // One flipped bit in the middle leaves the size as it was, so the damage can only be noticed
  // from the content.
  flipped[flipped.size() / 2] ^= 0x10;
  Files::WriteAtomic(MemoryCore::SavePath(), flipped);
  // Written once only, so there is no earlier generation to go back to.
  Files::WriteAtomic(GameSettingsCore::SavePath(), "volume = 11");
  Files::WriteAtomic(GlobalCacheCore::SavePath(), "noise");
  // Both generations of the cache are damaged, so it has nothing to go back to either.
  Files::WriteAtomic(GlobalCacheCore::SavePath().string() + ".previous", "older noise");

  Start();
  const Ref<MemoryCore> memory = Loaded<MemoryCore>();
  EXPECT_TRUE(memory->IsCharacterOpen("odile"));
  EXPECT_FALSE(memory->IsCharacterOpen("keeper")) << "the one change since the previous generation";
  EXPECT_EQ(Settings().MusicVolume(), 60);
  const Files::Path aside = Paths::PersistentData() / "Damaged/GlobalData";
  // The damaged files are kept byte for byte, so their content can still be examined or rescued.
  EXPECT_EQ(Files::Read(aside / "memory.bin"), flipped);
  EXPECT_EQ(Files::Read(aside / "settings.ini"), "volume = 11");
  EXPECT_EQ(Files::Read(aside / "global_cache.bin"), "noise");
  EXPECT_EQ(Files::Read(aside / "global_cache.bin.previous"), "older noise");
  // Four files were moved but three entries are expected, since the two generations of the cache
  // are reported together.
  EXPECT_EQ(log.Take("is set aside as"), 3);
  log.Take("");  // Warnings: a damaged file is the player's, not the game's fault.

  // The player hears of each once, and the file that went back is whole on the disk again.
  std::vector<std::string> told;
  while (const auto notice = DataFolder::TakeUntoldNotice()) told.push_back(notice->MessageKey);
  EXPECT_THAT(told, testing::UnorderedElementsAre("data_damaged_restored", "data_damaged_lost", "data_damaged_lost"));
  // The memory file was written back whole, so this start finds no damage: there is no new notice
  // and no second copy set aside.
  Start();
  EXPECT_TRUE(Loaded<MemoryCore>()->IsCharacterOpen("odile"));
  EXPECT_FALSE(DataFolder::TakeUntoldNotice());
  EXPECT_FALSE(Files::IsFile(aside / "memory (2).bin"));
}

// Each copy of the game writes the gallery from what it holds, and one started before another's unlock holds less.
TEST_F(GlobalFilesTest, NoCopyOfTheGameTakesBackWhatAnotherHasOpenedOrSeen) {
  Start();
  Loaded<MemoryCore>()->OnCharacterOpen("odile");
  // Both parts load while the file holds only "odile", so neither knows what the other opens
  // afterwards.
  const Ref<MemoryCore> stale = Loaded<MemoryCore>();
  const Ref<MemoryCore> other = Loaded<MemoryCore>();
  other->OnCharacterOpen("mira");
  other->OnItemOpen("memory.first_light");
  stale->OnCharacterOpen("keeper");
  const auto stored = Serializer::FromBinary<MemoryCore::Data>(AsBytes(Files::Read(MemoryCore::SavePath())));
  // The stale part's write must take in the file's entries first and then add its own, hence
  // "keeper" last. Writing only what it holds would have lost "mira".
  EXPECT_THAT(stored.OpenedCharacters, testing::ElementsAre("odile", "mira", "keeper"));
  // The merge works both ways: the stale part now also knows what the other copy had stored.
  EXPECT_TRUE(stale->IsMemoryOpen("memory.first_light"));

  const Ref<GlobalCacheCore> staleCache = Loaded<GlobalCacheCore>();
  const Ref<GlobalCacheCore> otherCache = Loaded<GlobalCacheCore>();
  otherCache->OnDialogShow("mira.greeting");
  // Unlike the gallery, the cache reaches the disk only through SaveCache, so that is where the
  // merge is put to the test.
  otherCache->SaveCache();
  staleCache->OnDialogShow("bram.greeting");
  staleCache->SaveCache();
  for (const char* dialog : {"mira.greeting", "bram.greeting"}) {
    EXPECT_TRUE(Loaded<GlobalCacheCore>()->IsDialogWasShow(dialog)) << dialog;
  }
}

TEST_F(GlobalFilesTest, ASettingOfTheWrongTypeCostsThatSettingAlone) {
  Files::WriteAtomic(GameSettingsCore::SavePath(),
                     R"({"_musicVolume": 10, "_sfxVolume": 20, "_fontSize": "big", "_localization": "russian"})");
  Start();
  EXPECT_EQ(Settings().MusicVolume(), 10);
  EXPECT_EQ(Settings().SfxVolume(), 20);
  EXPECT_EQ(Settings().FontSize(), 34);
  EXPECT_EQ(Settings().Localization(), "russian");
  // The field with the wrong type keeps its default and is named in the log. The file does not
  // count as damaged, so the player gets no notice.
  EXPECT_EQ(log.Take("The field '_fontSize' keeps its value"), 1);
  EXPECT_EQ(StoredSettings().MusicVolume(), 10);
  EXPECT_FALSE(DataFolder::TakeUntoldNotice());
}

TEST_F(GlobalFilesTest, AFullDiskStopsNeitherTheStartNorLosesTheSettings) {
  Files::WriteAtomic(GameSettingsCore::SavePath(), R"({"_sfxVolume": 7})");
  // Only writes fail. Reads still work, so the stored volume of 7 can be loaded.
  Files::SetStepGuard([](FileStep step, const Files::Path&) {
    return step == FileStep::Write ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
  });
  // The guard is cleared however the test ends; otherwise the writes of later tests would fail
  // too.
  const ScopeExit restore([] { Files::SetStepGuard({}); });
  Start();
  EXPECT_EQ(Settings().SfxVolume(), 7);
  // The start gets over a failed write, but an explicit save must tell its caller.
  EXPECT_THROW(root->GetPart<GameSettingsCore>()->SaveSettings(), FileError);
  // Each write, and the previous generation that goes before it.
  EXPECT_EQ(log.Take("No space left"), 4);
  EXPECT_EQ(StoredSettings().SfxVolume(), 7);
}

TEST_F(GlobalFilesTest, ADialogIsRememberedInLaterRunsOnceTheCacheIsSaved) {
  Start();
  root->GetPart<GlobalCacheCore>()->OnDialogShow("mira.greeting");
  root->GetPart<GlobalCacheCore>()->SaveCache();
  // This dialog is noted after the save and lives in memory only, so the next start must not know
  // it.
  root->GetPart<GlobalCacheCore>()->OnDialogShow("bram.greeting");
  Start();
  EXPECT_TRUE(root->GetPart<GlobalCacheCore>()->IsDialogWasShow("mira.greeting"));
  EXPECT_FALSE(root->GetPart<GlobalCacheCore>()->IsDialogWasShow("bram.greeting"));
}

TEST_F(GlobalFilesTest, AFileThatCouldNotBeReadIsReadAgainBeforeItIsWrittenAndKeptWhileItStillCannotBe) {
  const auto memory = [this] {
    const Ref<MemoryCore> core = root->Owner().AddComponent<MemoryCore>();
    core->Load({}).Result();
    return core;
  };
  const auto cache = [this] { return root->GetPart<GlobalCacheCore>(); };
  Start();
  Settings().SetMusicVolume(25);
  root->GetPart<GameSettingsCore>()->SaveSettings();
  cache()->OnDialogShow("mira.greeting");
  cache()->SaveCache();
  memory()->OnItemOpen("memory.first_light");

  // With 1 failure a second attempt at reading succeeds; 1000 is more than the test ever reads, so
  // the files stay unreadable for the whole round.
  for (const int failures : {1, 1000}) {
    SCOPED_TRACE(failures);
    // The name differs per round, so an entry stored by the first can't answer for the second.
    const std::string seen = "seen." + std::to_string(failures);
    FailReads(failures);
    const ScopeExit restore([] { Files::SetStepGuard({}); });
    Start();
    // A retry during the start gets the stored 25, while a file that stays unreadable leaves the
    // default of 60 in use.
    EXPECT_EQ(Settings().MusicVolume(), failures == 1 ? 25 : 60);
    cache()->OnDialogShow(seen);
    cache()->SaveCache();
    memory()->OnItemOpen(seen);
    // While the three files can't be read, the writes must leave them alone, as writing would
    // replace their contents with defaults. One entry per file says so.
    EXPECT_EQ(log.Take("could not be read, so it is kept"), failures == 1 ? 0 : 3);
    EXPECT_EQ(log.Take("Permission denied"), failures == 1 ? 3 : 7);
    // The fault ends before the next Start, which therefore shows what is really on the disk.
    Files::SetStepGuard({});

    Start();
    EXPECT_EQ(StoredSettings().MusicVolume(), 25);
    EXPECT_TRUE(cache()->IsDialogWasShow("mira.greeting"));
    EXPECT_TRUE(memory()->IsMemoryOpen("memory.first_light"));
    // What was noted during the fault is stored only if the file could be read in the end. The
    // older entries survive in both rounds.
    EXPECT_EQ(cache()->IsDialogWasShow(seen), failures == 1) << "what was seen meanwhile joins the file";
    EXPECT_EQ(memory()->IsMemoryOpen(seen), failures == 1);
  }
}

// A data folder that cannot be searched for one start (wrong owner, mounted late) is not an empty one, and neither is
// a file that cannot be read. Once they can, the first writes keep what the files hold, and add what changed meanwhile.
TEST_F(GlobalFilesTest, FilesThatCouldNotBeReachedAtStartUpKeepTheirValuesAndTakeInWhatChangedSince) {
  const auto memory = [this] {
    const Ref<MemoryCore> core = root->Owner().AddComponent<MemoryCore>();
    core->Load({}).Result();
    return core;
  };
  const auto cache = [this] { return root->GetPart<GlobalCacheCore>(); };
  const Files::Path data = GameSettingsCore::SavePath().parent_path();
  const Files::Path aside = data.string() + ".aside";
  for (const bool isUnreachable : {true, false}) {
    SCOPED_TRACE(isUnreachable ? "unreachable" : "unreadable");
    // Each round begins without any data, so what the first one stored can't satisfy the second.
    Files::Remove(Paths::PersistentData());
    Files::WriteAtomic(GameSettingsCore::SavePath(), R"({"_sfxVolume": 7, "_localization": "russian"})");
    Start();
    cache()->OnDialogShow("mira.greeting");
    cache()->SaveCache();
    memory()->OnItemOpen("memory.first_light");

    // Even root cannot look through a link to itself, which fails as a folder without rights does.
    if (isUnreachable) {
      Files::Move(data, aside);
      // The target is the link's own name, relative to the folder it lies in. It leads back to
      // itself, and any path through it fails.
      std::filesystem::create_directory_symlink(data.filename(), data);
    } else {
      FailReads(1000);
    }
    Start();
    // The start has run on defaults, and the fault is lifted before the first explicit writes.
    // Those must now read the files that the start could not.
    Files::SetStepGuard({});
    if (isUnreachable) {
      // The link has to go first, since it occupies the name that the folder gets back.
      Files::Remove(data);
      Files::Move(aside, data);
    }
    Settings().SetFontSize(40);
    // The settings in memory are defaults except for the new font size. Saving has to take in the
    // file's volume and language and keep the 40, after which the running game has all three.
    root->GetPart<GameSettingsCore>()->SaveSettings();
    cache()->OnDialogShow("bram.greeting");
    cache()->SaveCache();
    memory()->OnItemOpen("memory.second_light");
    EXPECT_EQ(Settings().SfxVolume(), 7);
    EXPECT_EQ(Settings().Localization(), "russian");
    EXPECT_GT(log.Take(isUnreachable ? "Too many levels of symbolic links" : "Permission denied"), 0);
    // The count does not matter here; the expected entries are only taken out of the log.
    log.Take("so it is kept as it was");

    // One more start proves that old and new values both reached the disk and not just the memory
    // of the last run.
    Start();
    EXPECT_EQ(StoredSettings().SfxVolume(), 7);
    EXPECT_EQ(StoredSettings().FontSize(), 40);
    EXPECT_EQ(StoredSettings().Localization(), "russian");
    for (const char* dialog : {"mira.greeting", "bram.greeting"}) EXPECT_TRUE(cache()->IsDialogWasShow(dialog));
    for (const char* item : {"memory.first_light", "memory.second_light"}) EXPECT_TRUE(memory()->IsMemoryOpen(item));
  }
}

}  // namespace
}  // namespace lk
