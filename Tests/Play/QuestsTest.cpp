/*
 * Checks quests, their tasks and day timers, what characters remember, and the dialogs that depend
 * on them. The tests run actions written as YAML and read the outcome from task stages,
 * conditions, the screen or warnings in the log. Most of them use one story, quest, which leads
 * from the timer task wait to the task fee, a payment, and sets the tag mark to 1 when it is
 * completed. A test that needs other assets mounts them before the action that names them.
 */
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Days/DaysCore.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Dialogs/NpcSettings.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"
#include "Tests/Play/NarrativeTest.h"

namespace lk {
namespace {

class Quests : public NarrativeTest {
 protected:
  // Moves the day on directly, without the Sleep button, for tests that look at the rules and not
  // at the screen.
  static void NextDay() { Game()->GetPart<DaysCore>()->NextDay(); }
  static StoryStage StageOf(const std::string& task) { return Stories()->GetTaskStage(Asset<StoryTask>(task)); }
  // Builds the bar's line for a timer from the localized text, with the days left filled in.
  static std::string Waiting(int days) { return "- " + FormatText(Loc("hud_task_wait"), days); }
};

TEST_F(Quests, TheBarFollowsAQuestThroughItsTimerToItsEnd) {
  // The task hush is put off from the start, so its story has nothing to show and the bar falls
  // back on the placeholder.
  MountFiles({{"later", "!Story {_storyName: Later, _startTasks: [hush]}"},
              {"hush", "!StoryTask {_parent: later, _temporaryDisabled: true, _taskDescription: Hush}"}});
  Do("!StoryAction {_story: later}");
  WaitFor("- " + Loc("task_placeholder"));
  EXPECT_FALSE(IsShown(Target::Containing("Hush")));
  EXPECT_EQ(StageOf("hush"), StoryStage::None) << "a task put off is not under way";
  Do("!StoryAction {_story: quest}");
  // The timer shows 2 and then 1, each sleep taking off a day. After the second sleep the quest
  // moves on to the fee.
  for (const int days : {2, 1}) {
    WaitFor(Waiting(days));
    Click("MainHUD/Sleep");
    Settle();
  }
  // The description is taken from the asset, because the same text is looked for in the bar here
  // and in the tooltip later.
  const std::string cost = Asset<StoryTask>("fee")->GetDescription(*LocCore::Current());
  WaitFor("- " + cost);
  Screenshot("quests_bar");
  // The button is a toggle: the first click folds the list away and the second brings it back for
  // the steps that follow.
  Click("ExpandQuests");
  EXPECT_FALSE(IsShown("The quest"));
  Click("ExpandQuests");

  TalkTo("npc");
  Hear("Yes?");
  Press(Key::Digit1);
  Hover("Pay");
  WaitFor(cost);
  Seconds(1);
  // The tooltip stands right on top of the answer: its lower edge meets the answer's upper edge,
  // within 0.01.
  EXPECT_NEAR(UIRect::Of(*Find("Tooltip/Box")).WorldBounds().min.y,
              UIRect::Of(*Find("Answers/Answer")).WorldBounds().max.y, 0.01F);
  Screenshot("dialog_unaffordable");
  Press(Key::Escape);
  WaitUntilClosed();

  // If no oil is held before, a price of 10 leaves 1 of these 11, which shows that the payment
  // takes its price and not all there is.
  Do("!ResourceAction {_resources: [{Resource: resource.oil, Value: 11}]}");
  TalkTo("npc");
  Click("Pay");
  Pass("Thanks");
  Click(Loc("dialog_quit"));
  WaitUntilClosed();
  EXPECT_EQ(Held("resource.oil"), 1);
  EXPECT_FALSE(IsShown("The quest"));
  EXPECT_TRUE(Holds("!TagCondition {_tag: mark, _logic: Equals, _value: 1}"));
}

TEST_F(Quests, RefusalsWarnAndChangeNothing) {
  // Runs the action and wants its warning exactly once. The action's text goes into the failure
  // message, to tell the calls apart.
  const auto refuses = [&](const std::string& action, std::string_view warning) {
    Do(action);
    EXPECT_EQ(log.Take(warning), 1) << action;
  };
  refuses("!StoryAction {_story: quest, _action: Complete}", "Story not exist");
  Do("!StoryAction {_story: quest}");
  refuses("!StoryAction {_story: quest}", "Story was run");
  refuses("!TaskAction {_storyTask: fee, _logic: Complete}", "task not started");
  // Completes the other tasks of the quest but not fee itself, which becomes the active one. So
  // wait counts as completed in the next refusal.
  Do("!TaskAction {_storyTask: fee, _completeOtherTasksInQuest: true}");
  refuses("!TaskAction {_storyTask: wait, _logic: Complete}", "task was already completed");
  EXPECT_EQ(StageOf("fee"), StoryStage::Active);
  Do("!StoryAction {_story: quest, _action: Complete}");
  refuses("!StoryAction {_story: quest, _action: Complete}", "Story: quest was completed");
  // Completing the story also completes the task that was still open in it.
  EXPECT_EQ(StageOf("fee"), StoryStage::Success);
  EXPECT_TRUE(Holds("!TagCondition {_tag: mark, _logic: Equals, _value: 1}"));
}

TEST_F(Quests, WhatACompletionStartsTakesNoPartInTheSameDay) {
  // Two day timers in a chain: when alarm goes off, it starts the story that holds bell.
  MountFiles(
      {{"first", "!Story {_startTasks: [alarm]}"},
       {"second", "!Story {_startTasks: [bell]}"},
       {"alarm", "!StoryTask {_parent: first, _type: DayTimer, _completeActions: [!StoryAction {_story: second}]}"},
       {"bell", "!StoryTask {_parent: second, _type: DayTimer}"}});
  Do("!StoryAction {_story: first}");
  // This day ends alarm and starts bell. If bell were counted on the same day, it would be over at
  // once; it must still be active and end on the next day.
  NextDay();
  EXPECT_EQ(StageOf("bell"), StoryStage::Active);
  NextDay();
  EXPECT_EQ(StageOf("bell"), StoryStage::Success);
}

TEST_F(Quests, TheDayOfCompletionAndACharactersNewsOutlastALoad) {
  const std::string twoDaysOn = "!IsStoryStage {_questRef: quest, _stage: Success, _daysLeft: 2}";
  const std::string remember = "!RememberItem {_settings: nobody, _rememberItem: gift}";
  Game()->GetPart<DaysCore>()->SetDays(-5);
  EXPECT_FALSE(Holds("!IsStoryStage {_questRef: quest, _logic: IsNotStage, _stage: Success, _daysLeft: 2}"));
  Game()->GetPart<DaysCore>()->SetDays(5);
  // Started and completed on day 5, so the condition with _daysLeft: 2 is false on day 6 and true
  // on day 7.
  Do("!StoryAction {_story: quest}");
  Do("!StoryAction {_story: quest, _action: Complete}");
  Do(remember);
  // Remembering an item for somebody not yet met does not make them known.
  EXPECT_FALSE(Met("nobody"));
  Do("!OpenCharacterName {_settings: nobody}");
  Do(remember);
  // The same item is remembered twice, but must leave a single story tag.
  Do(remember);

  QuickSave();
  QuickLoad();
  EXPECT_TRUE(Met("nobody")->IsHaveNew() && Met("nobody")->IsKnowName());
  EXPECT_EQ(Met("nobody")->StoryTags().size(), 1U);
  EXPECT_TRUE(Holds("!IsHaveReputation {_character: nobody, _logic: Equals, _targetValue: 2}"));
  NextDay();
  EXPECT_FALSE(Holds(twoDaysOn));
  NextDay();
  EXPECT_TRUE(Holds(twoDaysOn));
}

TEST_F(Quests, ALoadDropsLostStoriesAndCharactersAndPassesOverLostTasks) {
  // A saved state that names assets which do not exist: the story gone, and the task lost inside a
  // story that does exist.
  const auto stories = Serializer::FromJson<StoryCore::Data>(R"({"Stories": [["gone", {"_assetRef": "gone"}], ["quest",
      {"_assetRef": "quest", "_stage": 1, "_tasks": [["lost", {"_assetRef": "lost", "_stage": 1}]]}]]})");
  const auto people =
      Serializer::FromJson<CharactersCore::Data>(R"({"Characters": [["gone", {"_assetRef": "gone"}]]})");
  Stories()->LoadData(Serializer::ToBinary(stories)).Forget();
  Game()->GetPart<CharactersCore>()->LoadData(Serializer::ToBinary(people)).Forget();
  // Both loads were started without waiting for them, so some frames are played to let them
  // finish.
  Frames(5);
  EXPECT_EQ(log.Take("removed: gone"), 1);
  ASSERT_EQ(Stories()->Stories().size(), 1U);
  // A new day and a completion both go through the quest's tasks, and must get past the lost one,
  // which stays in the list.
  NextDay();
  Do("!StoryAction {_story: quest, _action: Complete}");
  EXPECT_TRUE(Stories()->Stories().front()->HasTask(Asset<StoryTask>("lost")));
}

TEST_F(Quests, AClickPlaysATaskSceneThenAForcedDialogThenTheMenu) {
  // The character has a task scene, a forced dialog and a small talk menu at once. Three talks
  // must bring them in that order.
  MountFiles({{"busy",
               "!NpcSettings {_character: bram, _taskScenes: [{_sceneTask: wait, _nextTask: fee, _gameScene: "
               "talk}], _directionDialogs: [{Dialog: short}], _smallTalks: [{Layer: menu}]}"}});
  Do("!StoryAction {_story: quest}");
  for (const char* line : {"Hello", "Short", "Yes?"}) {
    // There is something new to say before the first two talks but not before the menu. The
    // std::string makes this a comparison of text and not of pointers.
    EXPECT_EQ(Asset<NpcSettings>("busy")->IsHasNewDialog(*Game()), line != std::string("Yes?"));
    TalkTo("busy");
    Hear(line);
    Ui()->CloseAll();
  }
  // The task scene has completed wait and moved the quest on to fee.
  EXPECT_EQ(StageOf("wait"), StoryStage::Success);
  EXPECT_EQ(StageOf("fee"), StoryStage::Active);
}

TEST_F(Quests, ARelationshipLineOffersOnlyItsFirstUnfinishedStage) {
  // The line has two stages, One for the story quest and Two for later. The visit cannot be left
  // by an answer, so no exit line mixes with the offered ones.
  MountFiles({{"friend", "!CharacterSettings {_name: Friend, _romantic: line}"},
              {"later", "!Story {}"},
              {"line",
               "!QuestsLineSettings {_stage: [{_startPhrase: One, _stageStory: quest}, "
               "{_startPhrase: Two, _stageStory: later}]}"},
              {"visit", "!DialogLayer {_speaker: friend, _canExit: false}"}});
  // Opens the layer anew on each call, so the answers follow the state of the stories at that
  // moment.
  const auto offered = [] {
    Do("!StartDialogLayer {_layer: visit}");
    return Answers();
  };
  EXPECT_EQ(offered(), Texts({"One"}));
  Do("!StoryAction {_story: quest}");
  // While the story of the first stage is under way, neither stage is offered: One has begun and
  // Two must wait until it is completed.
  EXPECT_EQ(offered(), Texts());
  Do("!StoryAction {_story: quest, _action: Complete}");
  EXPECT_EQ(offered(), Texts({"Two"}));
}

}  // namespace
}  // namespace lk
