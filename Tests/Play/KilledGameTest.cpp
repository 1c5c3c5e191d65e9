#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Engine/Platform/ChildProcess.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/Cores/Settings/GameSettings.h"
#include "Scripts/Cores/Settings/GlobalCacheCore.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Environment.h"
#include "Tests/Support/VirtualDisplay.h"

namespace lk {

namespace {

using Path = std::filesystem::path;
using Ring = std::map<int, std::string>;

/// The real game, started again and again in one persistent folder and killed outright while it saves.
/// LANTERNKEEP_KILLS asks for more kills, and LANTERNKEEP_SEED for other moments.
class KilledGame : public EngineTest {
 protected:
  void SetUp() override { MountGameAssets(); }

  /// Kills the game `delay` seconds after it has reached its save number `saves` of the ring `type`: seen writing it,
  /// or seen to have made it, as a write can be too quick to be seen. However slow the machine, the game is never
  /// killed before it has got that far; one that dies before then, or hangs, fails. Gives what went wrong, if anything.
  std::string PlayAndKill(const std::string& setUp, SaveType type, int saves, float delay) const {
    // The folder beside the ring where its next save is written first, or a slot. What an earlier kill left there is
    // cleared as the game starts.
    const std::string ring = SaveUtility::GetSaveFolder(type).filename();
    const std::string newest =
        std::filesystem::relative(SaveUtility::GenerateDirectoryPath(type, 0, 0), Paths::PersistentData()) / "save.gsv";
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    ChildProcess shell(
        {"sh", "-c",
         Format(R"sh(
      exec 2>/dev/null
      "$0" --launch {} >"$XDG_DATA_HOME/game.log" 2>&1 & game=$!
      # Should this test be stopped, the game goes with it.
      (while kill -0 $PPID && kill -0 $game; do sleep 1; done; kill -KILL $game) &
      alive() {{ kill -0 $game; }}
      (until window=$(xdotool search --name Lanternkeep); do alive || exit; sleep 0.1; done
        until timeout 10 xdotool windowfocus --sync "$window"; do alive || exit; done
        while alive; do xdotool key F5 sleep 0.03; done) &
      data=$XDG_DATA_HOME/lanternkeep
      saving() {{
        for file in "$data/{}.new" "$data/{}"/*/save.gsv.tmp; do [ -e "$file" ] && return; done
        return 1
      }}
      # The newest slot is a new file after each save; asked only now and then, as it takes a process.
      made() {{ stat -c '%i %y' "$data/{}"; }}
      reached() {{
        tries=0
        until saving; do
          tries=$((tries + 1))
          [ $((tries % 200)) = 0 ] || continue
          [ "$(made)" != "$last" ] || ! alive && return
        done
      }}
      last=$(made)
      for save in $(seq {}); do
        reached
        [ $save = {} ] || while saving && alive; do :; done
        last=$(made)
      done
      {}
      # The folder stays locked until the killed game has closed its files, which comes after its memory has been
      # let go of and can take a while on a busy machine: the next start must not find it still held.
      if kill -KILL $game; then wait $game; exit 0; fi
      wait $game
      echo "The game ended by itself, with status $?, before it had made {} saves:"
      tail -n 40 "$XDG_DATA_HOME/game.log")sh",
                setUp, ring, ring, newest, saves, saves, delay > 0 ? Format("sleep {}", delay) : "", saves),
         Paths::ReadOnlyData().parent_path() / "lanternkeep"});
    while (!shell.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return shell.Output();
  }

  /// The saves of a ring by slot, as bytes. Every one that is there must load.
  static Ring SavesOf(SaveType type) {
    Ring saves;
    for (const Path& slot : Files::ListFolders(SaveUtility::GetSaveFolder(type))) {
      const Path file = slot / "save.gsv";
      if (!Files::IsFile(file)) continue;
      int page = 0;
      int index = 0;
      SaveUtility::ParseIndexAndPage(slot, page, index);
      saves[index] = Files::Read(file);
      EXPECT_NO_THROW(SaveUtility::Deserialize<GameSave>(AsBytes(saves[index]))) << file;
    }
    return saves;
  }

  /// Tells whether the kill interrupted a write, which leaves a temporary file or a ring's incoming save until the next
  /// start clears them.
  static bool WasInterrupted(std::filesystem::file_time_type since) {
    return std::ranges::any_of(Files::ListFilesRecursively(Paths::PersistentData()), [&](const Path& file) {
      const bool isTrace = file.extension() == ".tmp" || file.parent_path().extension() == ".new";
      return isTrace && Files::LastWriteTime(file) >= since;
    });
  }
};

/// Every save begun moves each one in the ring a slot on, gaps included, and pushes the oldest past the end. Only the
/// saves that reached the end may be gone, and the rest keep their order. A save that the kill stopped after the ring
/// had begun to move has left its incoming folder behind.
void ExpectNoneLost(const Ring& before, const Ring& after, bool wasStopped) {
  const auto now = std::views::values(after);
  const auto isOld = [&](const std::string& save) { return std::ranges::count(std::views::values(before), save) > 0; };
  const auto newOnes = std::ranges::count_if(now, std::not_fn(isOld));
  std::vector<std::string> kept;
  for (const auto& [index, save] : before) {
    if (std::ranges::count(now, save) > 0) {
      kept.push_back(save);
    } else {
      EXPECT_GE(index + newOnes + wasStopped, SaveUtility::kMaxSlots) << "the save in slot " << index << " is gone";
    }
  }
  std::vector<std::string> oldNow;
  std::ranges::copy_if(now, std::back_inserter(oldNow), isOld);
  EXPECT_TRUE(oldNow == kept) << "the saves are out of order";
}

/// The settings never change here, and what the game remembers only grows. Neither file may go.
class StoredFiles {
 public:
  void ExpectKept() {
    const Path folder = Paths::PersistentData() / "GlobalData";
    if (Files::IsFile(folder / "settings.ini")) {
      const std::string stored = Files::Read(folder / "settings.ini");
      EXPECT_NO_THROW(SaveUtility::Deserialize<GameSettings>(AsBytes(stored), DataFormat::Json));
      EXPECT_EQ(stored, _settings.value_or(stored));
      _settings = stored;
    } else {
      EXPECT_FALSE(_settings) << "the settings are gone";
    }
    if (Files::IsFile(folder / "global_cache.bin")) {
      const auto stored =
          SaveUtility::Deserialize<GlobalCacheCore::Data>(AsBytes(Files::Read(folder / "global_cache.bin")));
      EXPECT_TRUE(std::ranges::includes(stored.KeyWasShow, _memory.value_or(std::set<std::string>())))
          << "the game forgot what was seen";
      _memory = stored.KeyWasShow;
    } else {
      EXPECT_FALSE(_memory) << "the memory file is gone";
    }
  }

 private:
  std::optional<std::string> _settings;
  std::optional<std::set<std::string>> _memory;
};

TEST_F(KilledGame, LosesNoEarlierSaveSettingOrMemory) {
  const VirtualDisplay display;
  Random random(NumberFrom("LANTERNKEEP_SEED", 1));
  const int kills = NumberFrom("LANTERNKEEP_KILLS", 5);
  std::map<SaveType, Ring> rings;
  StoredFiles stored;
  int interrupted = 0;

  for (int kill = 0; kill < kills; ++kill) {
    // Quick saves in the vault; the match-3 board makes its one auto save as it opens.
    const bool isVault = kill % 3 != 2;
    const int saves = isVault ? random.Next(1, 4) : 1;
    const float delay = random.Next(0, 2) * std::pow(random.NextFloat(), 3.0F) * 0.08F;
    const auto start = std::filesystem::file_time_type::clock::now();
    ASSERT_EQ(PlayAndKill(isVault ? "vault" : "match3", isVault ? SaveType::Quick : SaveType::Auto, saves, delay), "")
        << "kill " << kill + 1;
    interrupted += WasInterrupted(start);

    for (const SaveType type : {SaveType::Quick, SaveType::Auto}) {
      Ring ring = SavesOf(type);
      ExpectNoneLost(rings[type], ring, Files::IsFolder(SaveUtility::GetSaveFolder(type) += ".new"));
      rings[type] = std::move(ring);
    }
    stored.ExpectKept();
    if (HasFailure()) FAIL() << "after kill " << kill + 1;
  }
  std::cout << kills << " kills, " << interrupted << " in the middle of a write; " << rings[SaveType::Quick].size()
            << " quick and " << rings[SaveType::Auto].size() << " auto saves kept" << std::endl;
  EXPECT_FALSE(rings[SaveType::Quick].empty());
}

}  // namespace

}  // namespace lk
