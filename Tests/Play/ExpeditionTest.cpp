#include "Tests/Play/ExpeditionTest.h"

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardEntity.h"
#include "Scripts/GameSystems/Expeditions/Events/ExpeditionEvent.h"
#include "Scripts/GameSystems/Expeditions/Model/ExpeditionModel.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"
#include "Scripts/UI/Expeditions/Events/EventsPanel.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryPanel.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryUIItem.h"
#include "Scripts/UI/Expeditions/Map/MapHUDPanel.h"
#include "Scripts/UI/Expeditions/Prepare/ExpeditionPreparePanel.h"
#include "Scripts/UI/Menu/GameMenuPanel.h"
#include "Scripts/UI/Tutorial/TutorialPanel.h"
#include "Tests/Play/PuzzleSolvers.h"

namespace lk {

Ref<ExpeditionPoint> ExpeditionTest::Point(const std::string& name) {
  return Expeditions()->ExpeditionView()->Owner().Find(name)->GetComponent<ExpeditionPoint>();
}

std::vector<std::string> ExpeditionTest::Deck() {
  std::vector<std::string> guids;
  for (const auto& card : Hero().EquipAbilities) guids.push_back(card->Settings().Guid());
  return guids;
}

void ExpeditionTest::SetOut(const std::string& expedition, const std::string& difficulty) {
  StartFrom("preset.sandbox");
  Expeditions()->StartExpedition(ExpeditionsCore::Rules(expedition), ExpeditionsCore::Difficulty(difficulty));
  PassPreparation();
}

void ExpeditionTest::PassPreparation() {
  WaitForPanel<ExpeditionPreparePanel>();
  Click("SetOut");
  WaitForMap();
}

void ExpeditionTest::WaitForMap() {
  WaitForPanel<MapHUDPanel>();
  Settle();
}

void ExpeditionTest::WaitForHome() {
  WaitUntil([] { return !Run(); }, "the run to end");
  Settle();
  EXPECT_EQ(GameCoreShortcuts::Camera(Game())->CurrentState(), CameraState::Locations);
  EXPECT_FALSE(Ui()->IsAnyOpen());
}

void ExpeditionTest::Enter(const std::string& point) {
  WaitForMap();
  Click(Point(point));
}

void ExpeditionTest::PlayEvent(const std::string& event) {
  WaitForMap();
  Ui()->Close<MapHUDPanel>();
  Run()->RunEvent(Asset<ExpeditionEvent>(event));
}

void ExpeditionTest::TryToEscape() {
  Press(Key::Escape);
  WaitForPanel<GameMenuPanel>();
  Press(Key::Escape);
}

void ExpeditionTest::Answer(const std::string& key) {
  WaitForPanel<EventsPanel>();
  Click(Loc(key));
}

void ExpeditionTest::WaitForLoot() {
  WaitForPanel<InventoryPanel>();
  Settle();
  if (Ui()->IsOpened<TutorialPanel>()) Solvers::ReadTutorial(*this, *Ui());
}

Ref<InventoryUIItem> ExpeditionTest::LootIn(const std::string& grid, const std::string& item) {
  for (const auto& view : Find("InventoryPanel/" + grid)->GetComponentsInChildren<InventoryUIItem>()) {
    if (view->State()->AssetGUID() == item) return view;
  }
  return {};
}

}  // namespace lk
