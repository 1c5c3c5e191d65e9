/*
 * Builds authored kinds from YAML text, or instantiates catalogue templates, and checks what they
 * do in a running game. Every test starts a game first, with StartFrom or Launch, because Game(),
 * Ui() and Run() are read from then on. The fixture is only an alias of ExpeditionTest, which
 * supplies the starting, hovering, waiting and the captured log. Expected texts are looked up
 * through Loc by key, so the checks hold whatever wording the text tables use.
 */
#include <memory>
#include <string>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Format.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Platform/SystemInfo.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Serialization/Serializer.h"
#include "Engine/UI/Image.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Cores/Game/IGameCondition.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Cores/Save/GamePreset.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Framework/Tags/ScriptableTag.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/BattleHUDPanel.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"
#include "Scripts/GameSystems/Expeditions/Cards/GameTag.h"
#include "Scripts/GameSystems/Expeditions/Equipment/ProgressionEffects.h"
#include "Scripts/GameSystems/Expeditions/Events/IEventAction.h"
#include "Scripts/GameSystems/Expeditions/Model/ExpeditionModel.h"
#include "Scripts/GameSystems/StorySystem/PresetStory.h"
#include "Scripts/GameSystems/StorySystem/Story.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"
#include "Scripts/GameSystems/StorySystem/StoryTask.h"
#include "Scripts/UI/Expeditions/Cards/GameTagUI.h"
#include "Tests/Play/ExpeditionTest.h"
#include "Tests/Play/PuzzleSolvers.h"

// What authors may use although the game's own content does not.
namespace lk {
namespace {

using UnusedKinds = ExpeditionTest;

// The tag at the head of the YAML, such as "!ChangeTurns", chooses the concrete class, while T is
// only the base through which the test uses it.
template <class T>
std::shared_ptr<T> Author(const std::string& yaml) {
  return Serializer::FromYaml<std::shared_ptr<T>>(yaml);
}

TEST_F(UnusedKinds, EachEquipmentEffectChangesAndNamesItsOwnStatistic) {
  using Stats = IProgressionEffect::Stats;
  // A pointer to member per row lets one loop body address a different field of Stats each time.
  const struct {
    const char* kind;
    int Stats::* stat;
    const char* key;
  } cases[] = {{"ChangeCamp", &Stats::Camp, "progression_camp"},
               {"ChangeDeckCost", &Stats::DeckCost, "progression_deck_cost"},
               {"ChangeDeckSize", &Stats::DeckSize, "progression_deck_size"},
               {"ChangeHandSize", &Stats::CardsInHand, "progression_hand_size"},
               {"ChangeStartHandSize", &Stats::BonusStartCardCount, "progression_start_hand_size"}};
  StartFrom("preset.sandbox");
  for (const auto& [kind, stat, key] : cases) {
    // The doubled braces are escapes for literal ones, so the first row gives "!ChangeCamp
    // {_changeValue: -2}".
    const auto effect = Author<IProgressionEffect>(Format("!{} {{_changeValue: -2}}", kind));
    Stats stats;
    // The checked field starts at 5 and -2 must bring it to 3. An effect that changed some other
    // field would leave the 5 here, and the fresh Stats of each row keep earlier effects out of
    // the sum.
    stats.*stat = 5;
    effect->Apply(stats);
    EXPECT_EQ(stats.*stat, 3) << kind;
    EXPECT_EQ(effect->GetDescription(*LocCore::Current()), Loc(key) + ": -2");
  }
}

TEST_F(UnusedKinds, RetiredEventMembersStillLoadAndStandInNobodysWay) {
  StartFrom("preset.sandbox");
  Author<IEventAction>("!ChangeTurns {_value: 2}")->Invoke({.GameCore = Game()});
  Author<IEventAction>("!HealHero {_value: !SimpleEventValue {_value: 2}}")->Invoke({.GameCore = Game()});
  // Two actions were invoked above, but just one of them is expected to log that it is disabled.
  EXPECT_EQ(log.Take("invoke Disabled action"), 1);
  // Nothing in this test brings the game to turn 9, yet the condition has to pass, so that old
  // content which carries it is not blocked.
  EXPECT_TRUE(Author<IEventCondition>("!TurnsCondition {_targetValue: 9, _logic: Equals}")->IsPass(*Game()));
}

TEST_F(UnusedKinds, TriggersChainThePuzzles) {
  StartFrom("preset.sandbox");
  // The complete actions are nested: winning the wires starts the tub, and winning the tub starts
  // the path. The solvers below therefore have to run in just this order.
  Author<ITriggerAction>(R"(!StartPipeGameT
_level: level.wires.1
_completeActions:
  - !StartTubGameT {_level: level.tub.1, _completeActions: [!StartPathGameT {_level: level.path.1}]})")
      ->Invoke(*Game());
  Solvers::WinWires(*this, *Ui());
  Solvers::WinTub(*this, *Ui());
  Solvers::WinPath(*this, *Ui());
  // The path puzzle has no complete actions, so nothing may be left open after it.
  EXPECT_FALSE(Ui()->IsAnyOpen());
}

TEST_F(UnusedKinds, AMapsLayoutLinesAreHiddenInPlay) {
  StartFrom("preset.sandbox");
  const auto line = Instantiate(*Template<SceneObject>("fixture.map.line"));
  // The check is on the renderer alone; the line's object itself may stay active.
  EXPECT_FALSE(line->GetComponent<SpriteRenderer>()->IsComponentEnabled());
}

TEST_F(UnusedKinds, ATagsIconNamesItsTagUnderThePointerAndHidesWithoutOne) {
  StartFrom("preset.sandbox");
  const Asset<GameTag> light("element.light");
  // The icon is put under the HUD because the pointer has to reach it for Hover to have an effect.
  const Ref<SceneObject> icon = Instantiate(*Template<SceneObject>("card.tag"), Find("MainHUD"));
  const auto tag = icon->GetComponent<GameTagUI>();
  tag->Fill(light, LocCore::Current());
  EXPECT_EQ(icon->GetComponent<Image>()->GetSprite(), light->Icon());
  Hover(icon);
  WaitFor(Loc("element_light"));
  // The corner of the screen lies off the icon, so the name has to go when the pointer leaves.
  Hover(Vec2{0, 0});
  WaitUntilGone(Loc("element_light"));

  // The name is brought up again so that it is showing when the tag is taken away. The pointer
  // stays where it is, so hiding the icon must remove the name by itself.
  Hover(icon);
  WaitFor(Loc("element_light"));
  tag->Fill(nullptr, LocCore::Current());
  EXPECT_FALSE(icon->IsActive());
  WaitUntilGone(Loc("element_light"));
}

TEST_F(UnusedKinds, APresetCanStartTheStoryWithTagsAndWords) {
  StartFrom("preset.sandbox");
  // An entry without a _value counts as 1. The leader's two entries thus give 2 + 1 = 3, and the
  // achiever's single one gives 1.
  const auto preset = Author<GamePreset>(R"(!GamePreset
_startPoint: location.yard
_tags: [{_tag: tag.leader, _value: 2}, {_tag: tag.leader}, {_tag: tag.achiever}]
_specialWords: [{Key: "[hero_name]", Value: Nell}])");
  GameSave save(*preset);
  EXPECT_EQ(save.Tags().GetTagValue(Asset<ScriptableTag>("tag.leader")), 3) << "a tag listed twice gets the sum";
  EXPECT_EQ(save.Tags().GetTagValue(Asset<ScriptableTag>("tag.achiever")), 1);
  EXPECT_EQ(save.GetSpecialWord("[hero_name]"), "Nell");
}

TEST_F(UnusedKinds, AStoryWrittenIntoARecordReplacesItsEntryAndIsThereWhenTheGameStarts) {
  StartFrom("preset.sandbox");
  const auto save = std::make_shared<GameSave>(*Author<GamePreset>(R"(!GamePreset
_startPoint: location.yard
_stories: [{_story: story.light, _stage: Active, _tasks: [{_task: task.arrive, _stage: Active}]}])"));
  // The preset already holds this story as active with one active task. The new state has an empty
  // task list, and since entries are replaced and not merged, task.arrive must read None later.
  // The second story has no entry yet, so it is added.
  save->AddQuestInState({Asset<Story>("story.light"), StoryStage::Success, {}});
  save->AddQuestInState({Asset<Story>("story.mira_choice"),
                         StoryStage::Active,
                         {{Asset<StoryTask>("task.mira_moor"), StoryStage::Active}}});
  // The returned task is not awaited, so Settle has to let the session come up before its parts
  // are asked for.
  Game()->StartSession(save).Forget();
  Settle();
  const Ref<StoryCore> stories = Game()->GetPart<StoryCore>();
  EXPECT_EQ(stories->GetStoryStage("story.light"), StoryStage::Success);
  EXPECT_EQ(stories->GetTaskStage(Asset<StoryTask>("task.arrive")), StoryStage::None) << "the old entry is gone whole";
  EXPECT_EQ(stories->GetStoryStage("story.mira_choice"), StoryStage::Active);
  EXPECT_EQ(stories->GetTaskStage(Asset<StoryTask>("task.mira_moor")), StoryStage::Active);
}

TEST_F(UnusedKinds, TheCheatKeyStrikesOnlyInADevelopmentBuild) {
  Launch("battle");
  WaitForPanel<BattleHUDPanel>();
  Settle();
  Solvers::ReadTutorial(*this, *Ui());
  // The reference is kept across the key press, so the health read at the end is that of the enemy
  // under the pointer.
  const CreatureModel& enemy = *Run()->BattleCore()->Enemies().front();
  Seconds(1);
  // The pointer must rest on the enemy's body before the key goes down, as the strike is aimed by
  // it.
  Hover(Expeditions()->GetBattleView()->GetViewByGuid(enemy.Guid())->Body()->Owner());
  Press(Key::K);
  // Both outcomes are covered by one comparison: a development build must have hurt the enemy, and
  // any other build must have left it at full health.
  EXPECT_EQ(enemy.Health() < enemy.MaxHealth(), SystemInfo::IsDevelopmentBuild());
}

}  // namespace
}  // namespace lk
