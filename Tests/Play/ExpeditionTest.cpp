/*
 * Plays an expedition on behalf of the tests: setting out, picking points on the map, answering
 * events, fighting and collecting loot. Steps such as Enter, Answer and TakeRewards first wait for
 * the panel they need and then click in it, so a test can chain them without pauses of its own.
 * The deck, loot and point readers look into the current run, so they need an expedition under
 * way, from SetOut until WaitForHome sees the run gone. PlayBattle is the shared battle loop, and
 * WinBattle hands it one particular way of taking a turn.
 */
#include "Tests/Play/ExpeditionTest.h"

#include <memory>

#include "Engine/Assets/Asset.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Cores/Audio/AudioCore.h"
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"
#include "Scripts/GameSystems/CharsCore/CharactersCore.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleData.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/BattleHUDPanel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/CardInHandUI.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardEntity.h"
#include "Scripts/GameSystems/Expeditions/Events/ExpeditionEvent.h"
#include "Scripts/GameSystems/Expeditions/Loot/LootItem.h"
#include "Scripts/GameSystems/Expeditions/Model/ExpeditionModel.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"
#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"
#include "Scripts/UI/Expeditions/Events/EventsPanel.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryPanel.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryUIItem.h"
#include "Scripts/UI/Expeditions/Map/MapHUDPanel.h"
#include "Scripts/UI/Expeditions/Prepare/ExpeditionPreparePanel.h"
#include "Scripts/UI/Expeditions/Rewards/RewardCardPanel.h"
#include "Scripts/UI/Expeditions/Squad/SquadMemberUI.h"
#include "Scripts/UI/Expeditions/Squad/SquadPanel.h"
#include "Scripts/UI/Menu/GameMenuPanel.h"
#include "Scripts/UI/Tutorial/TutorialPanel.h"
#include "Tests/Play/Match3Solver.h"
#include "Tests/Play/PuzzleSolvers.h"

namespace lk {

Ref<ExpeditionPoint> ExpeditionTest::Point(const std::string& name) {
  return Expeditions()->ExpeditionView()->Owner().Find(name)->GetComponent<ExpeditionPoint>();
}

// Copies the GUIDs out, so a list taken before a reload can be compared with the deck of the
// loaded run.
std::vector<std::string> ExpeditionTest::Deck() {
  std::vector<std::string> guids;
  for (const auto& card : Hero().EquipAbilities) guids.push_back(card->Settings().Guid());
  return guids;
}

// The loot is read without a check, so this may be called only once the battle has filled it in.
std::vector<std::string> ExpeditionTest::BattleLoot() {
  std::vector<std::string> guids;
  for (const auto& item : Run()->BattleCore()->Data()->Loot.value()) guids.push_back(item->AssetGUID());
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
  // The squad screen is optional. When it is open, members already selected are passed over, as
  // are those that cannot be clicked.
  if (Ui()->IsOpened<SquadPanel>()) {
    for (const auto& member : ViewsIn<SquadMemberUI, SquadPanel>()) {
      if (!member->IsSelected() && CanClick(member)) Click(member);
    }
    Click("Go");
  }
  WaitForMap();
}

void ExpeditionTest::Meet(const std::string& character) {
  Game()->GetPart<CharactersCore>()->AddCharacter(Asset<CharacterSettings>(character));
}

// The map panel can be open while the fader still covers it, so Settle follows before a point is
// clicked.
void ExpeditionTest::WaitForMap() {
  WaitForPanel<MapHUDPanel>();
  Settle();
}

void ExpeditionTest::WaitForHome() {
  // The camera, panels and music are checked only after the run is gone and the fader has lifted,
  // as they may still change until then.
  WaitUntil([] { return !Run(); }, "the run to end");
  Settle();
  EXPECT_EQ(GameCoreShortcuts::Camera(Game())->CurrentState(), CameraState::Locations);
  EXPECT_FALSE(Ui()->IsAnyOpen());
  EXPECT_EQ(App()->GetPart<AudioCore>()->CurrentSource(), MusicSource::Regular);
}

void ExpeditionTest::Enter(const std::string& point) {
  WaitForMap();
  Click(Point(point));
}

// The event goes straight to the run and no point is entered, so a later load has no point's event
// to begin again.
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

// The key is turned into the current language's text, and the answer is found by that text.
void ExpeditionTest::Answer(const std::string& key) {
  WaitForPanel<EventsPanel>();
  Click(Loc(key));
}

void ExpeditionTest::PlayBattle(const std::function<void()>& turn) {
  constexpr int kLongWait = 3000;
  WaitForPanel<BattleHUDPanel>();
  Settle();
  if (Ui()->IsOpened<TutorialPanel>()) Solvers::ReadTutorial(*this, *Ui());
  const std::shared_ptr<BattleModel> battle = Run()->BattleCore();
  // The cap turns an endless fight into a failure: 200 turns with half a second before each make
  // at least 100 seconds of play.
  for (int turns = 0; turns < 200; ++turns) {
    WaitUntil([] { return Expeditions()->GetBattleView()->Player().AllDone(); }, "the battle's steps", kLongWait);
    // Asked only after the view has finished its steps, so the last ones are played out and `turn`
    // is not called on a finished battle.
    if (battle->IsEnd()) return;
    Seconds(0.5F);
    turn();
  }
  throw std::runtime_error("the battle does not end");
}

// Each call plays a single card and does not end the turn itself; PlayBattle calls again once the
// resulting steps are done.
void ExpeditionTest::WinBattle() {
  PlayBattle([this] {
    const BattleModel& battle = *Run()->BattleCore();
    // Allies are taken relative to the creature now acting, and healed to their own maximum before
    // the card is played.
    for (CreatureModel* member : battle.GetAlliesFor(*battle.CurrentCreature())) member->SetHealth(member->MaxHealth());
    const auto enemy = Expeditions()->GetBattleView()->GetViewByGuid(battle.Enemies().front()->Guid());
    Click(Ui()->GetPart<BattleHUDPanel>()->Owner().GetComponentInChildren<CardInHandUI>());
    Click(enemy->Body()->Owner());
  });
  EXPECT_EQ(Run()->BattleCore()->Data()->Result, BattleResult::PlayerWin);
}

void ExpeditionTest::TakeRewards() {
  WaitForLoot();
  // The items are gathered once, before the first double click starts moving them between grids.
  for (const auto& item : Find("InventoryPanel/Found")->GetComponentsInChildren<InventoryUIItem>()) {
    DoubleClick(item);
    Seconds(0.4F);
  }
  Click("Done");
  Click(ViewsIn<CardUIItem, RewardCardPanel>().front());
  Click("Take");
}

void ExpeditionTest::WaitForLoot() {
  WaitForPanel<InventoryPanel>();
  Settle();
  if (Ui()->IsOpened<TutorialPanel>()) Solvers::ReadTutorial(*this, *Ui());
}

// Returns an empty reference when no item of that asset is in the grid, so the caller has to check
// before using it.
Ref<InventoryUIItem> ExpeditionTest::LootIn(const std::string& grid, const std::string& item) {
  for (const auto& view : Find("InventoryPanel/" + grid)->GetComponentsInChildren<InventoryUIItem>()) {
    if (view->State()->AssetGUID() == item) return view;
  }
  return {};
}

}  // namespace lk
