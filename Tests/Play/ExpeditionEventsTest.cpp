/*
 * Plays expedition events through their panels and checks what they leave in the hero's deck,
 * pocket and buffs. Tests that need a run set out first, start an event by its asset name and
 * answer by the key of the answer's text. Invoke goes past the panels and runs a single action
 * written in YAML. The state is read straight from the hero, so a check after an answer may first
 * have to wait for the panels to finish.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/Cores/Audio/AudioCore.h"
#include "Scripts/Cores/Resources/ItemSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffSettings.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardEntity.h"
#include "Scripts/GameSystems/Expeditions/Events/ExpeditionEvent.h"
#include "Scripts/GameSystems/Expeditions/Events/IEventAction.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionActions.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"
#include "Scripts/UI/Expeditions/Cards/CardSelectionPanel.h"
#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"
#include "Scripts/UI/Expeditions/Events/EventCardRewardsPanel.h"
#include "Scripts/UI/Expeditions/Events/EventsPanel.h"
#include "Scripts/UI/Tutorial/TutorialPanel.h"
#include "Tests/Play/ExpeditionTest.h"
#include "Tests/Play/Match3Solver.h"
#include "Tests/Play/PuzzleSolvers.h"

namespace lk {
namespace {

using Guids = std::vector<std::string>;

class ExpeditionEventsTest : public ExpeditionTest {
 protected:
  /// Past the first point, so that the end of an event does not end the run.
  void SetOutAndWalk() {
    SetOut();
    Enter("Track");
    Answer("event_walk_on");
    WaitForMap();
  }

  // The tag in the YAML picks the kind of action. The context names only the game, so an action
  // run this way has no choices from an answer to draw on.
  static void Invoke(const std::string& action) {
    Serializer::FromYaml<std::shared_ptr<IEventAction>>(action)->Invoke({.GameCore = Game()});
  }
};

TEST_F(ExpeditionEventsTest, ATradeTakesTheChosenCardAndMovesOnOnceTheNewOnesWereSeen) {
  SetOutAndWalk();
  // A second copy, which has to stay.
  Hero().EquipAbilities.push_back(std::make_shared<CardEntity>(Hero().EquipAbilities[0]->Settings()));
  PlayEvent("event.pedlar");
  WaitForPanel<EventsPanel>();
  Screenshot("expedition_event");
  Answer("event_pedlar_start_2");

  const auto offered = ViewsIn<CardUIItem, CardSelectionPanel>();
  ASSERT_EQ(offered.size(), 3U);
  // Nothing is chosen yet, so there is nothing to apply.
  EXPECT_FALSE(CanClick("Apply"));
  TryToEscape();
  const auto given = offered[0]->Item().Info->OriginAs<CardEntity>();
  Click(offered[0]);
  // This choice takes a single card, so one pick locks the others.
  EXPECT_FALSE(CanClick(offered[1]));
  Seconds(0.4F);
  Screenshot("expedition_card_choice");
  Click("Apply");

  EXPECT_EQ((ViewsIn<CardUIItem, EventCardRewardsPanel>().size()), 2U);
  // Three cards with the copy, less the one given, plus the two new ones. Had the copy gone as
  // well, there would be three.
  EXPECT_EQ(Deck().size(), 4U);
  // Compares the entities themselves and not their settings, so a remaining copy of the same card
  // does not count.
  EXPECT_EQ(std::ranges::count(Hero().EquipAbilities, given), 0);
  // The event's next stage has to wait until the new cards are taken.
  EXPECT_FALSE(IsShown(Loc("event_pedlar_thanks")));
  Click("Take");
  Answer("event_walk_on");
  WaitForMap();
}

TEST_F(ExpeditionEventsTest, AChoiceThatCannotBeMadeIsCancelledAndTheStageStays) {
  SetOutAndWalk();
  // With an empty deck the second answer has no card to ask for, so Cancel is the only way on.
  Hero().EquipAbilities.clear();
  PlayEvent("event.pedlar");
  Answer("event_pedlar_start_2");
  WaitForPanel<CardSelectionPanel>();
  Click("Cancel");

  // That this answer can still be given shows that the cancelled one left the event at its stage.
  Answer("event_pedlar_start_1");
  const auto offered = ViewsIn<CardUIItem, CardSelectionPanel>();
  EXPECT_FALSE(IsShown("Cancel"));
  Click(offered.back());
  Click("Apply");
  WaitForPanel<EventCardRewardsPanel>();
  // The deck was emptied above, so it now holds the gained card and nothing else.
  EXPECT_EQ(Deck(), Guids{"card.fresh_wind"}) << "the common card sorts last";
}

// One answer that asks for up to two rare cards of the deck, and then for any one card of it.
TEST_F(ExpeditionEventsTest, TwoChoicesFromTheDeckInOneAnswerNeverOfferTheSameCard) {
  // Both choices are made in `_usePrepare` and the removals follow in `_actions`, tied to them by
  // the group names. The cards of the first choice are therefore still in the deck when the second
  // one opens, and must be kept out of its offer.
  MountFiles({{"fixture.swap",
               "!ExpeditionEvent\n"
               "_eventName: event_pedlar\n"
               "_firstStage:\n"
               "  _text: event_pedlar_start\n"
               "  _stageAnswers:\n"
               "    - _text: event_pedlar_start_2\n"
               "      _usePrepare:\n"
               "        - !CardSelection {_groupKey: rare, _cardsPool: FromDeck, _isHaseRareFilter: true,\n"
               "                          _rareFilter: Rare, _logic: MaxCount, _count: !SimpleEventValue {_value: 2}}\n"
               "        - !CardSelection {_groupKey: any, _cardsPool: FromDeck}\n"
               "      _actions:\n"
               "        - !CardRemoveAction {_selection: Selection, _groupName: rare}\n"
               "        - !CardRemoveAction {_selection: Selection, _groupName: any}\n"}});
  SetOutAndWalk();
  Hero().EquipAbilities.clear();
  for (const char* card : {"card.fresh_wind", "card.beam", "card.fog_horn", "card.flare", "card.hot_tea"})
    Hero().EquipAbilities.push_back(std::make_shared<CardEntity>(Asset<CardSettings>(card)));
  // Both offers hold three cards, first the three rare ones and then five less two, so the count
  // alone does not tell the second panel from the first. The half second lets the change of panels
  // finish, and the views are read only after it.
  const auto offer = [&](size_t count) {
    WaitUntil(
        [&] {
          return Ui()->IsOpened<CardSelectionPanel>() && ViewsIn<CardUIItem, CardSelectionPanel>().size() == count;
        },
        "a choice of that many cards");
    Seconds(0.5F);
    const auto views = ViewsIn<CardUIItem, CardSelectionPanel>();
    Guids guids;
    for (const auto& view : views) guids.push_back(view->Item().Info->OriginAs<CardEntity>()->Settings().Guid());
    return std::pair(views, guids);
  };
  PlayEvent("fixture.swap");
  Answer("event_pedlar_start_2");

  const auto [rare, rareGuids] = offer(3);
  EXPECT_EQ(rareGuids, (Guids{"card.beam", "card.flare", "card.hot_tea"})) << "the rare cards alone";
  EXPECT_FALSE(CanClick("Apply"));
  Click(rare[0]);
  EXPECT_TRUE(CanClick("Apply")) << "fewer than the most will do";
  Click(rare[1]);
  EXPECT_FALSE(CanClick(rare[2])) << "but not more";
  Click("Apply");

  const auto [rest, restGuids] = offer(3);
  EXPECT_EQ(restGuids, (Guids{"card.fog_horn", "card.hot_tea", "card.fresh_wind"})) << "all but the two taken";
  Click(rest[0]);
  Click("Apply");
  // The removals come after the last choice is applied, so the deck is waited for and not read at
  // once.
  WaitUntil([] { return Deck().size() == 2; }, "the three cards to leave the deck");
  // The deck keeps its own order, unlike the sorted offer: of fresh_wind, beam, fog_horn, flare
  // and hot_tea, the second, third and fourth are gone.
  EXPECT_EQ(Deck(), (Guids{"card.fresh_wind", "card.hot_tea"}));
}

TEST_F(ExpeditionEventsTest, MiniGamesMoveTheEventByTheirOutcome) {
  SetOutAndWalk();
  // The number picks the answer, and with it the mini-game that the event opens. The text of the
  // won stage shows that the outcome came back to the event.
  const auto win = [&](const std::string& event, int answer, const std::function<void()>& play) {
    PlayEvent("event." + event);
    Answer(Format("event_{}_start_{}", event, answer));
    // Gives a tutorial time to open, so that it is read before the solver starts and does not
    // cover the game.
    Seconds(1);
    if (Ui()->IsOpened<TutorialPanel>()) Solvers::ReadTutorial(*this, *Ui());
    play();
    WaitFor(Loc(Format("event_{}_won", event)));
    Answer("event_walk_on");
  };
  const auto leaveLoot = [&] {
    WaitForLoot();
    Click("Done");
  };
  win("chest", 1, [&] { Solvers::WinWires(*this, *Ui()); });
  leaveLoot();
  win("crossing", 1, [&] { Solvers::WinPath(*this, *Ui()); });
  leaveLoot();
  win("sluice", 1, [&] { Solvers::WinTub(*this, *Ui()); });
  leaveLoot();
  EXPECT_EQ(Hero().ResourcesPocket.ValueOr(Asset<ItemSettings>("resource.coin")), 5);
  // The same event as before by its other answer. This one pays with a buff and not with loot, so
  // there is no loot panel to leave.
  win("crossing", 2, [&] { Solvers::WinArrows(*this, *Ui()); });
  EXPECT_EQ(Hero().TempBuffs.size(), 1U);
  WaitForMap();
  EXPECT_EQ(App()->GetPart<AudioCore>()->CurrentSource(), MusicSource::SpecialLayer0);

  PlayEvent("event.crossing");
  Answer("event_crossing_start_2");
  // Nobody plays this time, so the game has to be lost by itself. That gets 3600 frames, a minute
  // of game time, in place of the usual 15 seconds.
  WaitFor(Loc("event_crossing_lost"), 60 * 60);
}

// An answer whose gain is not shown by a screen of its own says what came of it before the event ends.
TEST_F(ExpeditionEventsTest, AnAnswerThatChangesTheRunOutOfSightSaysWhatCameOfIt) {
  SetOutAndWalk();
  // The third answer of the gate, last in the list below, cannot be clicked without this tag.
  Invoke("!TagAction {_tag: tag.cache_opened}");
  const std::vector<std::tuple<std::string, std::string, std::string, bool>> answers{
      {"crossing", "start_3", "long_way", false},
      {"well", "start_2", "coins", false},
      {"gate", "start_1", "bright", false},
      {"gate", "start_3", "notes", true}};
  for (const auto& [event, answer, outcome, isCardShown] : answers) {
    SCOPED_TRACE(event + " " + answer);
    PlayEvent("event." + event);
    Answer(Format("event_{}_{}", event, answer));
    // The gained card has a panel of its own, which must be closed before the event tells its
    // outcome.
    if (isCardShown) {
      WaitForPanel<EventCardRewardsPanel>();
      Click("Take");
    }
    WaitFor(Loc(Format("event_{}_{}", event, outcome)));
    Answer("event_walk_on");
  }
}

TEST_F(ExpeditionEventsTest, ConditionsDecideOnAnswersAndOnAPointsEventWhenTheyAreReached) {
  SetOutAndWalk();
  PlayEvent("event.gate");
  WaitForPanel<EventsPanel>();
  EXPECT_FALSE(CanClick(Loc("event_gate_start_3")));
  Answer("event_gate_start_1");
  Answer("event_walk_on");

  // The same event is played again with the tag set, and the answer that was locked before now
  // works.
  Invoke("!TagAction {_tag: tag.cache_opened}");
  PlayEvent("event.gate");
  Answer("event_gate_start_3");
  Click("Take");
  Answer("event_walk_on");
  // The tag was set long after the run began, so the event found here shows that the point chooses
  // it on arrival.
  Enter("Hollow");
  WaitFor(Loc("event_pedlar"));
}

TEST_F(ExpeditionEventsTest, ActionsChangeTheRun) {
  SetOut();
  // The same buff twice, with 2 and then 5 as its count and two battles each time. The battles add
  // up to 4, while the count stays at the 2 of the first.
  for (const int count : {2, 5})
    Invoke(Format("!AddTempBuff {{_preset: {{_buff: buff.shelter, _count: {}}}, _battleCount: 2}}", count));
  const TempBuff buff = Hero().TempBuffs.ValueOr(Asset<BuffSettings>("buff.shelter"));
  EXPECT_EQ(buff.BattlesLeft, 4);
  EXPECT_EQ(buff.Preset.Count, 2);

  for (int roll = 0; roll < 200; ++roll) {
    Invoke(R"(!RandomAction
_parts:
  - {_weight: 0, Actions: [!GiveResources {_resources: [{_item: resource.glass, _count: 1}]}]}
  - {_weight: 1, Actions: [!GiveResources {_resources: [{_item: resource.oil, _count: 1}]}]}
  - {_weight: 3, Actions: [!GiveResources {_resources: [{_item: resource.coin, _count: 1}]}]})");
  }
  const auto pocket = [](const char* kind) { return Hero().ResourcesPocket.ValueOr(Asset<ItemSettings>(kind)); };
  // Every roll gives one item, so 200 of these two together mean that the part of weight 0 was
  // never drawn.
  EXPECT_EQ(pocket("resource.oil") + pocket("resource.coin"), 200);
  // Oil has 1 of the 4 shares, so 50 of 200 rolls are expected. The standard deviation is about 6,
  // so a margin of 35 is not missed by chance.
  EXPECT_NEAR(pocket("resource.oil"), 50, 35);

  // Asking for more cards than there are takes all of them.
  Invoke("!CardRemoveAction {_selection: Random, _count: 99}");
  EXPECT_TRUE(Deck().empty());
  Invoke("!DealDamage {}");
  // The action can be read from YAML, but invoking it leaves this message in the log.
  EXPECT_EQ(log.Take("invoke Disabled action"), 1);
}

TEST_F(ExpeditionEventsTest, FormulasRoundHalvesToEven) {
  const auto half = [](const std::string& start, const UseEventAnswer& context) {
    const std::string halve = "[{_operation: Divide, _value: !SimpleEventValue {_value: 2}}]";
    const std::string formula = Format("!EventMathematics {{_startValue: {}, _operations: {}}}", start, halve);
    return Serializer::FromYaml<std::shared_ptr<IEventContextValue>>(formula)->GetValue(context);
  };
  const UseEventAnswer context;
  // Only the size of the group matters here, so seven empty entries will do.
  context.Groups->Set("picked", UseEventAnswer::CardGroup(7));
  // 3.5 goes up to 4, and 2.5 below goes down to 2. It takes both to tell this from rounding
  // halves up, which would give 4 and 3.
  EXPECT_EQ(half("!SelectionCount {_groupName: picked}", context), 4);
  // A group that was never set counts as empty.
  EXPECT_EQ(half("!SelectionCount {_groupName: other}", context), 0);
  EXPECT_EQ(half("!SimpleEventValue {_value: 5}", context), 2);
}

TEST_F(ExpeditionEventsTest, OutsideARunAnEventPlaysAndGivesNothing) {
  Launch("event");
  WaitForPanel<EventsPanel>();
  Answer("event_pedlar_start_2");
  // There is no run and so no deck to take a card from; the event stays where it is and takes the
  // next answer.
  EXPECT_FALSE(Ui()->IsOpened<CardSelectionPanel>());
  Answer("event_pedlar_start_1");
  Click(ViewsIn<CardUIItem, CardSelectionPanel>()[0]);
  Click("Apply");
  WaitFor(Loc("event_pedlar_thanks"));
  Answer("event_walk_on");
  // No map waits behind the event, so its end leaves no panel open.
  EXPECT_FALSE(Ui()->IsAnyOpen());
}

TEST_F(ExpeditionEventsTest, EveryEventFitsItsPanelInBothLanguages) {
  StartFrom("preset.sandbox");
  for (const char* language : {"english", "russian"}) {
    // Set before the events open, so that their texts are built in this language.
    SetLanguage(language);
    for (const char* name : {"cart", "well", "pedlar", "chest", "camp", "crossing", "sluice", "gate"}) {
      // Started directly, without a map or an answer in between. Eight events in two languages
      // give sixteen pictures, each named after both.
      RunExpeditionEvent::Run(*Game(), Asset<ExpeditionEvent>(Format("event.{}", name)));
      WaitForPanel<EventsPanel>();
      Screenshot(Format("event_{}_{}", name, language));
    }
  }
}

}  // namespace
}  // namespace lk
