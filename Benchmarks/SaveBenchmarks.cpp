/*
 * Measures saving and loading with a game that has a lot to store. ReachLateGame fills the game
 * first, outside the timed loops. Save then times a whole quick save, BareWrite only the writing
 * of bytes serialized beforehand, and Load the start of a session from a quick save.
 */
#include <benchmark/benchmark.h>

#include "Benchmarks/BenchGame.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Assets/Scenes.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Scripts/Cores/Cameras/CaptureScreenPart.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"
#include "Scripts/GameSystems/CharsCore/CharactersCore.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"
#include "Scripts/GameSystems/StorySystem/StoryTask.h"

namespace lk {

namespace {

/// A game with every task begun, everyone met, every location visited, all equipment owned and a full history.
void ReachLateGame(BenchGame& game) {
  game.Launch("vault");
  const Ref<GameCore> core = game.Game();
  // The guids carry no type, so each is tried as all three kinds, and a handle that does not fit
  // tests false.
  for (const std::string& guid : Catalog::Guids()) {
    if (const Asset<StoryTask> task(guid); task) core->GetPart<StoryCore>()->StartTask(task);
    if (const Asset<CharacterSettings> who(guid); who) core->GetPart<CharactersCore>()->AddCharacter(who);
    if (const Asset<PlayerEquipment> item(guid); item) core->GetPart<ExpeditionsCore>()->AddNewItem(item);
  }
  for (const std::string& location : Catalog::Guids("location.")) {
    // Other assets may share the prefix, and only scenes can be swapped to.
    if (!Asset<SceneAsset>(location)) continue;
    const Task<> swap = core->GetPart<LocationManager>()->SwapAsync(location);
    // The swap needs frames to finish, and the next one starts only when this one is done.
    game.HurryUntil([&] { return swap.IsDone(); });
  }
  // Fills the history up to its limit, with 200 letters in each line.
  for (size_t line = 0; line < HistoryManager::kMaxHistoryItems; ++line) {
    core->GetGameSave()->GetHistoryManager().Push("Odile", {}, std::string(200, 'a'));
  }
  CaptureScreenPart::Inst()->Owner().Destroy();
}

void QuickSave(GameCore& core) { SaveUtility::SpecialSave(core.GetGameSave()->SaveGame(core), SaveType::Quick); }

void Save(benchmark::State& state) {
  BenchGame game;
  ReachLateGame(game);
  for (auto _ : state) QuickSave(*game.Game());
}

void BareWrite(benchmark::State& state) {
  BenchGame game;
  ReachLateGame(game);
  // Gathering and serializing happen once, before the loop, so a comparison with Save shows how
  // much of a quick save is not spent on the disk.
  const Bytes bytes = SaveUtility::Serialize(game.Game()->GetGameSave()->SaveGame(*game.Game()));
  for (auto _ : state) Files::WriteAtomic(Paths::PersistentData() / "bare", AsText(bytes));
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

void Load(benchmark::State& state) {
  BenchGame game;
  ReachLateGame(game);
  // The loop loads the last quick save, so one has to be made from the late game first.
  QuickSave(*game.Game());
  for (auto _ : state) {
    // Finding the save is part of the measured time, as are the frames stepped until the session
    // has started.
    const Task<> start = game.Game()->StartSession(SaveUtility::GetLastQuickSave());
    game.HurryUntil([&] { return start.IsDone(); });
    start.Result();
  }
}

// These count wall-clock time, because processor time would leave out the waiting for the disk.
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Load)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace lk
