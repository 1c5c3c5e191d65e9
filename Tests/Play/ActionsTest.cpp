/*
 * Tries conditions and actions at their edges: broken entries, repeated runs, a change of place,
 * and a load while a letter is open. Do runs an action from its text and Holds asks a condition,
 * so the state is mostly checked by the same means that the game's data uses.
 */
#include "Scripts/Cores/Days/DaysCore.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/UI/Shared/MailPanel.h"
#include "Tests/Play/DialogTest.h"

namespace lk {
namespace {

using Actions = DialogTest;

TEST_F(Actions, ConditionsReadTheGameAndChangeNothing) {
  // A tag that is not there yet counts from 0, so this makes it 3: greater than 2, but not greater
  // than 3.
  Do("!TagAction {_tag: mark, _logic: ChangeValue, _changeValue: 3}");
  const std::string yes = "!IsCurrentLocation {_targetScene: location.yard}";
  const std::string no = "!IsCurrentLocation {_targetScene: location.room}";
  const std::string broken = "!TagCondition {_tag: mark, _logic: 99}";
  // Where several resources are listed, all must be there: 1 oil is held, but 51 coins are not.
  // Any goes through its list in order and stops at the first pass, so a broken entry behind a
  // passing one does no harm, while one in front of it makes the whole group fail.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"!TagCondition {_tag: mark, _logic: Greater, _value: 2}", true},
      {"!TagCondition {_tag: mark, _logic: Greater, _value: 3}", false},
      {"!ResourceCondition {_resources: [{Resource: resource.oil, Value: 50}]}", true},
      {"!ResourceCondition {_resources: [{Resource: resource.oil, Value: 1}, {Resource: resource.coin, Value: 51}]}", false},
      {"!IsHaveReputation {_character: nobody, _logic: DoesNot}", true},
      {"!IsKnowCharacter {_character: nobody}", false},
      {"!IsTaskState {_task: fee, _logic: IsNotStage, _stage: Active}", true},
      {"!DialogGroupConditions {}", true},
      {"!DialogGroupConditions {_logic: Any}", false},
      {Format("!DialogGroupConditions {{_conditions: [{}, {}]}}", yes, no), false},
      {Format("!DialogGroupConditions {{_logic: Any, _conditions: [{}, {}, {}]}}", no, yes, broken), true},
      {Format("!DialogGroupConditions {{_logic: Any, _conditions: [{}, {}]}}", broken, yes), false},
  };
  for (const auto& [condition, holds] : cases) EXPECT_EQ(Holds(condition), holds) << condition;
}

TEST_F(Actions, AConditionalActionRunsAllOrNothingPastABrokenEntry) {
  // OpenCharacterName lacks its character here, and the tag behind it must be added all the same.
  // The second run finds the tag and does nothing, so the value stays 1 and does not become 2.
  const std::string once =
      "!DialogConditionalAction {_conditions: [!TagCondition {_tag: mark, _logic: DoesNot}], "
      "_actions: [!OpenCharacterName {}, !TagAction {_tag: mark}]}";
  Do(once);
  Do(once);
  EXPECT_TRUE(Holds("!TagCondition {_tag: mark, _logic: Equals, _value: 1}"));
  Do("!TagAction {_tag: mark, _logic: Remove}");
  EXPECT_FALSE(Holds("!TagCondition {_tag: mark}"));
}

TEST_F(Actions, MovesChangeTheTimeAndThePlaceAndThenStartTheirScene) {
  Do("!DoNextDay {_newLocationScene: short}");
  Hear("Short");
  Seconds(1);
  Press(Key::Space);
  WaitUntilClosed();
  // SetEvening is given twice, because in the evening it must leave the evening as it is and not
  // go on to the night.
  for (const auto& [logic, part] : {std::pair{"SetEvening", "Evening"}, {"SetEvening", "Evening"}, {"Next", "Night"}}) {
    Do(Format("!ReloadLocation {{_changePartOfDay: {}}}", logic));
    Settle();
    EXPECT_TRUE(Holds(Format("!IsPartOfDay {{_partOfDay: {}}}", part))) << logic;
  }

  // Without the StartDialog option the scene is not played.
  Do("!TriggerTransfer {_targetLocation: location.room, _newLocationScene: short}");
  // Asked before Settle: the save has to exist as soon as the transfer has been ordered.
  EXPECT_TRUE(SaveUtility::IsHaveAutoSave());
  Settle();
  EXPECT_TRUE(Holds("!IsCurrentLocation {_targetScene: location.room}"));
}

TEST_F(Actions, ALetterLeadsToItsSceneButNeverIntoAnotherGame) {
  const std::string letter = "!OpenMailPanel {_text: Dear keeper, _nextDialog: short}";
  QuickSave();
  Do(letter);
  WaitForPanel<MailPanel>();
  // The load takes the open letter away without playing the scene that closing it would lead to.
  QuickLoad();
  EXPECT_FALSE(Ui()->IsAnyOpen());

  Do(letter);
  WaitForPanel<MailPanel>()->Close();
  Hear("Short");
}

}  // namespace
}  // namespace lk
