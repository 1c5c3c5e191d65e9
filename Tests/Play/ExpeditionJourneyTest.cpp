/*
 * Plays expeditions through the screens, from a preset to the return home, and compares what is
 * held afterwards with what was carried. The fixture's steps, such as Enter, Answer, WinBattle and
 * TakeRewards, drive the game in the order a player would. WalkOn plays a fixed stretch of the map
 * and tells it as one string, for which LastBattle supplies the fights. That string lets two
 * processes be compared: the first saves, walks on and hands over its story, and the second loads
 * the save and has to arrive at the same one.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Format.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/GameSystems/CharsCore/CharactersCore.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleData.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/ExpeditionBattleSettings.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardEntity.h"
#include "Scripts/GameSystems/Expeditions/Events/IEventAction.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"
#include "Scripts/UI/Expeditions/Cards/DeckViewPanel.h"
#include "Scripts/UI/Expeditions/Events/EventsPanel.h"
#include "Scripts/UI/Expeditions/Events/JourneyEventAnswer.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryUIItem.h"
#include "Scripts/UI/Expeditions/Map/MapHUDPanel.h"
#include "Scripts/UI/Expeditions/Prepare/DifficultySelectPanel.h"
#include "Scripts/UI/Expeditions/Squad/SquadAbilityWidget.h"
#include "Scripts/UI/Expeditions/Squad/SquadMemberUI.h"
#include "Scripts/UI/Expeditions/Squad/SquadPanel.h"
#include "Tests/Play/ExpeditionTest.h"

namespace lk {
namespace {

class ExpeditionJourneyTest : public ExpeditionTest {
 protected:
  /// The battle that was fought, its seed, and what it dropped.
  static std::string LastBattle() {
    // Seed and drops are told along with the battle's name, so two fights against the same enemy
    // still differ when their draws did.
    const BattleData& data = *Run()->BattleCore()->Data();
    std::string text = Format("{} {}", data.Battle.Guid(), data.Seed);
    for (const auto& item : *data.Loot) text += " " + item->AssetGUID();
    return text;
  }

  /// Fights through two points, from where the cart was left, and tells what happened there.
  std::string WalkOn() {
    Enter("Reeds");
    WinBattle();
    std::string story = LastBattle();
    TakeRewards();
    // Walks past whichever event the point has drawn.
    Enter("Crossing");
    // The event is noted while its panel is open. The loop below then clicks the last answer on
    // offer until the panel has closed, so it works without knowing which event was drawn.
    story += " " + WaitForPanel<EventsPanel>()->Data()->ExpeditionEvent.Guid();
    while (Ui()->IsOpened<EventsPanel>()) Click(ViewsIn<JourneyEventAnswer, EventsPanel>().back());
    Enter("Mire");
    WinBattle();
    story += " " + LastBattle();
    TakeRewards();
    // The deck ends the story, so a different card taken as a reward shows up as well.
    for (const std::string& card : Deck()) story += " " + card;
    return story;
  }
};

TEST_F(ExpeditionJourneyTest, FromTheMoorToTheWardenAndHomeWithTheFinds) {
  StartFrom("preset.expedition");
  Screenshot("expedition_point");
  Click("SetOff");
  WaitForPanel<DifficultySelectPanel>();
  Click(Loc("difficulty_hike"));
  // The later click replaces the earlier one, so the run goes out on the stroll.
  Click(Loc("difficulty_stroll"));
  Click("Choose");
  PassPreparation();
  ASSERT_EQ(Hero().PlayerSquad.size(), 3U);

  Enter("Track");
  Answer("event_cart_start_2");
  Answer("event_walk_on");
  Enter("Hollow");
  Answer("event_chest_start_2");
  WaitForLoot();
  DoubleClick(LootIn("Found", "loot.bog_oak"));
  Click("Done");
  Enter("Camp");
  Answer("event_camp_start_1");
  Answer("event_walk_on");
  Enter("Rookery");
  WinBattle();
  TakeRewards();
  WaitForMap();
  Click("MapHUDPanel/Deck");
  EXPECT_EQ((ViewsIn<CardUIItem, DeckViewPanel>().size()), 3U);
  Press(Key::Escape);
  Enter("Gate");
  Answer("event_gate_start_1");
  Answer("event_walk_on");
  Enter("Stones");
  WinBattle();
  EXPECT_EQ(BattleLoot(), std::vector<std::string>{"loot.prism"}) << "the warden drops its prism, and nothing else";
  WaitForLoot();
  DoubleClick(LootIn("Found", "loot.prism"));
  // The sum is worked out before Done ends the run, and serves below as the measure of what
  // arrived at home.
  const ExpeditionResults carried = ExpeditionsCore::GetResourcesResult(Hero());
  Click("Done");

  WaitForHome();
  // Lower bounds only, at least 8 timber and 10 coins on top of 50. The loop below then checks the
  // exact sums: 8 carried has to end as 58 held.
  EXPECT_GE(Held("resource.timber"), 58);
  EXPECT_GE(Held("resource.coin"), 60);
  for (const auto& [kind, count] : carried) EXPECT_EQ(Held(kind.Guid()), 50 + count) << kind.Guid();
  EXPECT_TRUE(IsShown("Flag"));
  EXPECT_FALSE(IsShown("SetOff"));
}

TEST_F(ExpeditionJourneyTest, ABattleThatAnEventStartsCanBeLostWithEverythingCarried) {
  SetOut();
  Enter("Track");
  Answer("event_cart_start_2");
  // The action is run in the middle of the cart's event, and the fight is played only after that
  // event has been answered.
  Serializer::FromYaml<std::shared_ptr<IEventAction>>("!StartBattle {_battle: battle.warden}")
      ->Invoke({.GameCore = Game()});
  Answer("event_walk_on");
  // No card is ever played, only turns are ended, so the hero is bound to lose. The map's panel
  // must stay closed all the while.
  PlayBattle([&] {
    EXPECT_FALSE(Ui()->IsOpened<MapHUDPanel>());
    Click("EndTurn");
  });
  WaitFor(Loc("ask_journey_lost"));
  Click("MessagePanel/Confirm");
  WaitForHome();
  // What the cart gave is gone with the run, so the count has not moved.
  EXPECT_EQ(Held("resource.timber"), 50);
}

// The test starts itself again, and the second process finds in its environment what is to happen.
TEST_F(ExpeditionJourneyTest, ARunLoadedInANewProcessGoesOnLikeOneThatWasNeverSaved) {
  // The second process returns from this branch, so it neither saves again nor starts a third one.
  if (TakeOverFromFirstProcess()) {
    // Nothing may depend on both processes drawing the same unseeded numbers.
    Random::Global() = Random(2);
    // This preset differs from the one the first process used, so whatever the story needs has to
    // come out of the quick save.
    StartFrom("preset.sandbox");
    QuickLoad();
    EXPECT_EQ(WalkOn(), std::getenv("LK_TEST_STORY"));
    return;
  }

  StartFrom("preset.expedition");
  Expeditions()->StartExpedition(ExpeditionsCore::Rules("expedition.moor"),
                                 ExpeditionsCore::Difficulty("difficulty.stroll"));
  PassPreparation();
  Enter("Track");
  Answer("event_walk_on");
  WaitForMap();
  // An extra draw moves the run's generator on. A load that restored the seed but not the number
  // of draws would then tell another story.
  Run()->GetRandom().Next();
  QuickSave();
  // The save is already written here, so both processes walk from the same place. The variable has
  // to be set before the new process starts, since that one gets its environment at its start.
  setenv("LK_TEST_STORY", WalkOn().c_str(), 1);
  RunAgainInANewProcess();
}

TEST_F(ExpeditionJourneyTest, OnlyCompanionsWhoWereMetCanComeAndTheChoiceIsRemembered) {
  StartFrom("preset.sandbox");
  GoTo("location.room");
  // Forgets those who were standing in the yard.
  Game()->GetPart<CharactersCore>()->LoadData({}).Forget();
  Meet("mira");
  // Each pass turns mira's choice over once, so the second pass opens the panel on what the first
  // one left and turns it back.
  for (const char* language : {"english", "russian"}) {
    SetLanguage(language);
    Ui()->Open<SquadPanel>(SquadPanel::PData());
    const auto members = ViewsIn<SquadMemberUI, SquadPanel>();
    ASSERT_EQ(members.size(), 2U);
    // One of the two members is mira, the other a companion not met yet, who is shown without a
    // name and cannot be picked.
    EXPECT_TRUE(IsShown("???"));
    EXPECT_FALSE(CanClick(members[1]));
    const bool wasChosen = members[0]->IsSelected();
    EXPECT_EQ(wasChosen, Expeditions()->CoreData()._squad.Contains("mira"));
    Click(members[0]);
    // A click on the ability must not count as a second click on the member, or the choice would
    // be undone before Go.
    Click(members[0]->Owner().GetComponentInChildren<SquadAbilityWidget>());
    Hover("Go");
    Seconds(0.4F);
    Screenshot(Format("expedition_squad_{}", language));
    Click("Go");
    EXPECT_NE(Expeditions()->CoreData()._squad.Contains("mira"), wasChosen);
    Seconds(0.3F);
  }
}

}  // namespace
}  // namespace lk
