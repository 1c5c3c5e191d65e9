/*
 * Repeats a load, a change of location and the start of a battle many times, and compares the heap
 * before and after to find memory that is never given back. The sanitizer's allocator supplies the
 * byte count, so the test needs a build that has its runtime.
 */
#include <sanitizer/allocator_interface.h>

#include "Engine/Platform/Application.h"
#include "Scripts/Cores/Cameras/CaptureScreenPart.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleData.h"
#include "Scripts/GameSystems/Expeditions/Battle/ExpeditionBattleSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/BattleHUDPanel.h"
#include "Scripts/GameSystems/Expeditions/Model/ExpeditionModel.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionDifficultSettings.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionMapSettings.h"
#include "Tests/Play/ExpeditionTest.h"

namespace lk {

namespace {

class LongPlay : public ExpeditionTest {
 protected:
  // Steps at least four frames even when there is no task to wait for, then goes on until the task
  // is done.
  static void Hurry(const Task<>& task = {}) {
    for (int frame = 0; frame < 4 || !task.IsDone(); ++frame) Application::Current().Step(1);
  }

  /// Gives the bytes in use afterwards.
  static std::int64_t LoadSwapAndFight(int rounds) {
    for (int round = 0; round < rounds; ++round) {
      Hurry(Game()->StartSession(SaveUtility::GetLastQuickSave()));
      Hurry(Game()->GetPart<LocationManager>()->SwapAsync("location.room"));
      Expeditions()->StartFakeExpedition(Asset<ExpeditionMapSettings>("expedition.moor"),
                                         Asset<ExpeditionDifficultSettings>("difficulty.hike"), false);
      Run()->StartBattle(
          std::make_shared<BattleData>(BattleData{.Battle = Asset<ExpeditionBattleSettings>("battle.wisps")}));
      Hurry();
      EXPECT_TRUE(Ui()->IsOpened<BattleHUDPanel>());
    }
    // The count is taken with a battle open at the end of each call, so both readings see the game
    // in the same state.
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
  }
};

TEST_F(LongPlay, MemoryDoesNotGrowOverAHundredLoadsSwapsAndBattles) {
  StartFrom("preset.sandbox");
  CaptureScreenPart::Inst()->Owner().Destroy();
  QuickSave();
  // The first 20 rounds fill caches and pools, so that they do not count as growth. The limit then
  // leaves about 327 bytes a round: a leak of 400 bytes in each would add 40,000 and fail.
  const std::int64_t warm = LoadSwapAndFight(20);
  const std::int64_t growth = LoadSwapAndFight(100) - warm;
  std::cout << "Grown by " << growth << " bytes\n";
  // The pools may still meet a new high-water mark.
  EXPECT_LT(growth, 32 * 1024);
}

}  // namespace

}  // namespace lk
