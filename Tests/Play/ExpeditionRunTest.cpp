/*
 * Checks what becomes of a run that is left, lost, broken off or loaded. Many of the tests empty
 * the cart first, so that the pocket holds something to keep or to lose, and then compare the
 * timber at home with the 50 from the start. Saves are loaded in three ways: by quick load, by
 * continuing from the menu, and by LoadWith, which changes the saved run before it is loaded. The
 * last two tests speak to the run's view provider instead of playing up to the moment they need.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Format.h"
#include "Engine/Serialization/Reader.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Cores/Resources/ItemSettings.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleData.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/ExpeditionBattleSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/BattleHUDPanel.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardEntity.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/Loot/LootItem.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionPoint.h"
#include "Scripts/GameSystems/Expeditions/Model/ExpeditionModel.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"
#include "Scripts/GameSystems/Expeditions/View/ViewProvider.h"
#include "Scripts/UI/Expeditions/Cards/CardAdapter.h"
#include "Scripts/UI/Expeditions/Cards/CardSelectionPanel.h"
#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"
#include "Scripts/UI/Expeditions/Events/EventsPanel.h"
#include "Scripts/UI/Expeditions/Prepare/ExpeditionPreparePanel.h"
#include "Scripts/UI/Shared/MessagePanel.h"
#include "Tests/Play/ExpeditionTest.h"

namespace lk {
namespace {

class ExpeditionRunTest : public ExpeditionTest {
 protected:
  /// The battle on the screen and its seed.
  static std::string Fight() {
    const BattleData& data = *Run()->BattleCore()->Data();
    return Format("{} {}", data.Battle.Guid(), data.Seed);
  }

  /// Leaves three timber in the pocket.
  void StripTheCart() {
    Enter("Track");
    Answer("event_cart_start_2");
    Answer("event_walk_on");
    WaitForMap();
  }

  // Starts straight through the core with a fixed difficulty, skipping the screen where it is
  // picked, but the preparation is still passed on the screen.
  void StartAgain() {
    Expeditions()->StartExpedition(ExpeditionsCore::Rules("expedition.moor"),
                                   ExpeditionsCore::Difficulty("difficulty.hike"));
    PassPreparation();
  }

  // Goes by way of the menu, so what is seen afterwards comes from the save and not from the game
  // that was running.
  void LoadAfresh() {
    RestartToMenu();
    Click(Loc("menu_continue"));
  }

  /// Loads a save whose run was changed after it was written.
  void LoadWith(const std::function<void(ExpeditionModel::Data&)>& change) {
    // The data is read back from its saved form, so the change is made apart from the run that is
    // still going.
    ExpeditionsCore::Data data =
        Serializer::FromNode<ExpeditionsCore::Data>(Expeditions()->GetDataObject(), Reader::Form::Binary);
    // There has to be a run under way when this is called, since its data is dereferenced here.
    change(*data._currentExpedition);
    // Changing the location ends the current run, so the changed one doesn't load on top of it.
    GoTo("location.yard");
    // Neither call is waited for, so time is given to each. The data has to be in place before the
    // saved run is started from it.
    Expeditions()->LoadData(Serializer::ToBinary(data)).Forget();
    Seconds(0.2F);
    Expeditions()->RunSavedExpedition().Forget();
    Seconds(0.2F);
  }
};

TEST_F(ExpeditionRunTest, GoingHomeEarlyKeepsTheFindsAndGivingUpLosesThem) {
  SetOut();
  StripTheCart();
  Click("Leave");
  Click("MessagePanel/Cancel");
  EXPECT_TRUE(Run());
  Click("Leave");
  Click("MessagePanel/Confirm");
  WaitForHome();
  // Leaving by the button gives the run up, so the three timber from the cart are not added.
  EXPECT_EQ(Held("resource.timber"), 50);

  StartAgain();
  StripTheCart();
  Hero().Inventory.push_back(std::make_shared<LootItemState>(Asset<LootItem>("loot.bog_oak")));
  PlayEvent("event.gate");
  Answer("event_gate_start_2");
  WaitForHome();
  // The event's way home keeps the finds: 50 held, three from the cart and five for the bog oak
  // make 58.
  EXPECT_EQ(Held("resource.timber"), 58);

  LoadAfresh();
  WaitUntil([] { return Game()->IsEnabled(); });
  WaitForHome();
  EXPECT_EQ(Held("resource.timber"), 58) << "the auto save on the way home holds the results and no run";
}

TEST_F(ExpeditionRunTest, ALocationSwapEndsTheRunEvenInTheMiddleOfAChoiceButOneThatFailsDoesNot) {
  SetOut();
  StripTheCart();
  // This location can't be loaded, so the map has to come back with the run still going.
  GoTo("location.gone");
  WaitForMap();
  Screenshot("expedition-failed-swap");
  Enter("Hollow");
  WaitForPanel<EventsPanel>();
  ASSERT_TRUE(Run()) << "a swap that loads nothing leaves the run as it was";
  Ui()->Close<EventsPanel>();

  PlayEvent("event.pedlar");
  Answer("event_pedlar_start_2");
  // The swap below comes while this choice is still waiting for its answer, which will now never
  // be given.
  WaitForPanel<CardSelectionPanel>();
  GoTo("location.room");
  WaitForHome();
  EXPECT_EQ(Held("resource.timber"), 50);
  EXPECT_TRUE(IsShown("Hud/Menu"));
  // A new run has to get as far as the map again, which it couldn't if the choice that was broken
  // off still held something up.
  StartAgain();
  StripTheCart();
}

TEST_F(ExpeditionRunTest, AQuickLoadReturnsToTheMapAsItWasSaved) {
  SetOut();
  StripTheCart();
  QuickSave();
  // The whole run is kept as text, so that any part of it the load fails to bring back shows in
  // the comparison. Entering the hollow afterwards gives the load something to undo.
  const std::string saved = Serializer::ToJson(Run()->Save());
  Enter("Hollow");
  WaitForPanel<EventsPanel>();
  QuickLoad();
  WaitForMap();
  EXPECT_EQ(Serializer::ToJson(Run()->Save()), saved);
  EXPECT_EQ(Point("Hollow")->State(), PointState::Next);
  EXPECT_FALSE(IsShown("Hud/Menu"));
}

TEST_F(ExpeditionRunTest, ALoadDuringAFightBeginsItAgainFromTheSameDraws) {
  SetOut();
  StripTheCart();
  Enter("Reeds");
  WaitForPanel<BattleHUDPanel>();
  const std::string fight = Fight();
  // The number of draws is part of the saved generator. Beginning the fight again may neither use
  // up further draws nor lose any, or everything after it would turn out differently.
  const int draws = Run()->GetRandom().Save().Count;
  QuickSave();
  QuickLoad();
  WaitForPanel<BattleHUDPanel>();
  WaitForPanel<MessagePanel>();
  WaitFor(Loc("notice_fight_again"));
  Screenshot("expedition.fight_again");
  // The message stays open while language and window size change, and its text has to follow. Both
  // are set back before it is confirmed.
  SetLanguage("russian");
  Resize(1024, 768);
  WaitFor(Loc("notice_fight_again"));
  Screenshot("expedition.fight_again.russian.1024x768");
  Resize(1280, 720);
  SetLanguage("english");
  Click("MessagePanel/Confirm");
  // Leaves time for the message to appear a second time, if it were going to.
  Seconds(1);
  EXPECT_FALSE(Ui()->IsOpened<MessagePanel>()) << "said once";
  EXPECT_EQ(Fight(), fight) << "the same battle from the same seed";
  EXPECT_EQ(Run()->GetRandom().Save().Count, draws);
  // A point joins the list when it is entered and not when its fight is won, so the reeds are
  // there already, and only once despite the load.
  EXPECT_EQ(Run()->Save()._mapState._completedPoints, (std::vector<std::string>{"track", "reeds"}));
  WinBattle();
  TakeRewards();
  WaitForMap();
  EXPECT_EQ(Point("Crossing")->State(), PointState::Next);
}

// Saves written before a run knew it was in the middle of an event: after the last point, it can only have been that.
TEST_F(ExpeditionRunTest, AnOlderSaveOnTheLastPointFightsTheWardenAgain) {
  SetOut();
  StripTheCart();
  // Only the path is changed, and it ends at the stones. That the warden is still to be fought has
  // to be concluded from this.
  LoadWith([](ExpeditionModel::Data& run) {
    run._mapState._completedPoints = {"track", "hollow", "camp", "mire", "gate", "stones"};
  });
  WaitForPanel<BattleHUDPanel>();
  EXPECT_EQ(Run()->BattleCore()->Data()->Battle.Guid(), "battle.warden");
  // Standing on the last point doesn't count as having finished, so nothing has been brought home.
  EXPECT_EQ(Held("resource.timber"), 50);
}

TEST_F(ExpeditionRunTest, ADoctoredSaveCannotStallTheGame) {
  SetOut();
  LoadWith([](ExpeditionModel::Data& run) {
    // Catching up with this count draw by draw would take about two billion steps, and a bag with
    // sides of a million would have 10^12 cells. The load has to limit both.
    run._random.Count = std::numeric_limits<int>::max();
    run._playerState.Stats.InventorySize = {1'000'000, 1'000'000};
    run._mapState._completedPoints = {"track", "gone", "camp"};
  });
  WaitForMap();
  // The path is followed as far as it makes sense: "gone" names no point, so the run stands at the
  // track, and the camp listed after it is dropped too.
  EXPECT_EQ(Expeditions()->ExpeditionView()->Current(), Point("Track"));
  EXPECT_LE(Hero().InventorySize().x, PlayerState::PlayerStats::kMaxInventorySide);
  Enter("Hollow");
  WaitForPanel<EventsPanel>();
  EXPECT_EQ(Run()->Save()._mapState._completedPoints, (std::vector<std::string>{"track", "hollow"}))
      << "the next load goes on from the hollow, not from the track again";
  Ui()->Close<EventsPanel>();

  // A run whose expedition doesn't exist can't be resumed, so the game goes home and the saved
  // journey is discarded.
  LoadWith([](ExpeditionModel::Data& run) { run._expedition = ExpeditionMapSettingsState("expedition.gone"); });
  WaitForHome();
  EXPECT_FALSE(Expeditions()->IsHaveSavedJourney());
}

TEST_F(ExpeditionRunTest, AnExpeditionThatCannotBeCancelledKeepsItsScreenOpen) {
  StartFrom("preset.sandbox");
  Serializer::FromYaml<std::shared_ptr<IGameAction>>(
      "!RunForcedExpedition {_expedition: fixture.expedition.broken, _difficult: difficulty.storm}")
      ->Invoke(*Game());
  WaitForPanel<ExpeditionPreparePanel>();
  EXPECT_FALSE(CanClick("ExpeditionPreparePanel/Close"));
  // The preparation can be passed afterwards only if escaping has left the screen open.
  TryToEscape();
  PassPreparation();
  // The value comes with the storm difficulty named in the action, which shows that it has reached
  // the hero without being picked on a screen.
  EXPECT_FLOAT_EQ(Hero().Stats.EnemyHealthMod, 1.4F);
}

// No content lets the hero fall on the map itself, so the run's view side is told directly.
TEST_F(ExpeditionRunTest, ADeathOnTheMapCanOnlyBeConfirmedAndLosesTheRun) {
  SetOut();
  StripTheCart();
  Run()->GetViewProvider()->OnDie();
  WaitFor(Loc("ask_journey_lost"));
  EXPECT_FALSE(IsShown("MessagePanel/Cancel"));
  // Escaping must not do instead of confirming: the question stays, and the run ends only with the
  // click below.
  TryToEscape();
  EXPECT_TRUE(IsShown(Loc("ask_journey_lost")));
  Click("MessagePanel/Confirm");
  WaitForHome();
  EXPECT_FALSE(Run());
  EXPECT_FALSE(Expeditions()->IsHaveSavedJourney());
  EXPECT_EQ(Held("resource.timber"), 50);
}

TEST_F(ExpeditionRunTest, TheMapsCardChoiceOffersWhatItIsGivenAndAnswersOnce) {
  SetOut();
  int cancels = 0;
  std::vector<CardAdapters> chosen;
  Run()->GetViewProvider()->CardSelection(
      {.SelectionReason = SelectionReason::Deck,
       .Count = 1,
       .Logic = CardSelectionLogic::SelectionCount,
       .Cards = CardAdapter::Of(Hero().EquipAbilities),
       .SelectCallback = [&](const CardAdapters& cards) { chosen.push_back(cards); },
       .CancelCallback = [&] { ++cancels; }});
  const auto offered = ViewsIn<CardUIItem, CardSelectionPanel>();
  ASSERT_EQ(offered.size(), Hero().EquipAbilities.size());
  // A callback for cancelling is given, yet this choice offers no way to cancel, so the callback
  // must remain unused to the end.
  EXPECT_FALSE(IsShown("Cancel"));
  Click(offered[1]);
  Click("Apply");
  EXPECT_FALSE(Ui()->IsOpened<CardSelectionPanel>());
  ASSERT_EQ(chosen.size(), 1U);
  ASSERT_EQ(chosen[0].size(), 1U);
  // Adapters only wrap the cards, so the cards behind them are compared. It has to be the second
  // one offered, which was the one clicked.
  EXPECT_EQ(chosen[0][0]->OriginAs<CardEntity>(), offered[1]->Item().Info->OriginAs<CardEntity>());
  EXPECT_EQ(cancels, 0);
}

}  // namespace
}  // namespace lk
