/*
 * Runs game actions written as YAML in a started game and looks for their results in conditions,
 * in the state of the parts or on the screen. Many go through Expect, which first asserts that the
 * result is not there yet, then runs the action and waits, so an action that does nothing cannot
 * pass. The effects of one table share a game and run in order, so a row may rely on what the rows
 * before it have done.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/Cores/Audio/AudioCore.h"
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Days/DaysCore.h"
#include "Scripts/Cores/Game/IGameAction.h"
#include "Scripts/Cores/Game/IGameCondition.h"
#include "Scripts/Cores/Memory/MemoryCore.h"
#include "Scripts/GameSystems/CharsCore/CharactersCore.h"
#include "Scripts/GameSystems/Expeditions/Equipment/EquipmentState.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Vault/VaultCore.h"
#include "Scripts/UI/Magic/MagicPanel.h"
#include "Scripts/UI/Shared/InputTextPanel.h"
#include "Scripts/UI/Shared/MailPanel.h"
#include "Scripts/UI/Tutorial/TutorialPanel.h"
#include "Tests/Play/Match3Solver.h"
#include "Tests/Play/PuzzleSolvers.h"
#include "Tests/Play/WorldTest.h"

namespace lk {
namespace {

class ActionLibrary : public WorldTest {
 protected:
  using Check = std::function<bool()>;

  /// An action, and something that is false before it and soon true after it.
  struct Effect {
    const char* action;
    Check isDone;
  };

  // Parses the condition anew and asks it about the game as it is at this moment, so a result is
  // never carried over from an earlier call.
  static bool Holds(const std::string& condition) {
    return Serializer::FromYaml<std::shared_ptr<IGameCondition>>(condition)->IsPass(*Game());
  }

  static bool IsBought(const std::string& equipment) {
    // A state for the equipment is not enough, since it may exist without having been bought; the
    // flag must be set as well.
    return std::ranges::any_of(Game()->GetPart<ExpeditionsCore>()->Equipments(),
                               [&](const auto& state) { return state->AssetGUID() == equipment && state->IsWasBuy; });
  }

  // Keeps the pointer and not the text, so the condition has to be a literal or something else
  // that outlives the check.
  static Check When(const char* condition) {
    return [condition] { return Holds(condition); };
  }

  void Expect(const Effect& effect) {
    EXPECT_FALSE(effect.isDone()) << "before " << effect.action;
    Do(effect.action);
    // Waits instead of checking at once, because an action may need some frames to take effect.
    // The action's text names the wait if it runs out.
    WaitUntil(effect.isDone, effect.action);
  }
};

TEST_F(ActionLibrary, EachActionOnTheSaveTurnsItsCondition) {
  // The order matters. The tag is given with value 1, raised by 4 to the 5 that is asked for, and
  // then removed. The story is started before it is completed, and task.path is started before the
  // completion of task.light has to close it as well.
  const Effect effects[] = {
      {"!TagAction {_tag: tag.leader}", When("!TagCondition {_tag: tag.leader, _logic: Has}")},
      {"!TagAction {_tag: tag.leader, _logic: ChangeValue, _changeValue: 4}",
       When("!TagCondition {_tag: tag.leader, _logic: Equals, _value: 5}")},
      {"!TagAction {_tag: tag.leader, _logic: Remove}", When("!TagCondition {_tag: tag.leader, _logic: DoesNot}")},
      {"!ResourceAction {_resources: [{Resource: resource.oil, Value: 2}, {Resource: resource.glass, Value: 1}]}",
       When("!ResourceCondition {_resources: [{Resource: resource.oil, Value: 5}, {Resource: resource.coin, Value: "
            "1}]}")},
      {"!AddCharacter {_settings: mira}", When("!IsKnowCharacter {_character: mira}")},
      {"!OpenCharacterName {_settings: mira}",
       [] { return Game()->GetPart<CharactersCore>()->GetCharacterStateOrDefault("mira")->IsKnowName(); }},
      {"!RememberItem {_settings: mira, _logic: Decrease, _rememberItem: free}",
       When("!IsHaveReputation {_character: mira, _logic: Less, _targetValue: 0}")},
      {"!StoryAction {_story: story.night_light}", When("!IsTaskState {_task: task.mira_glass, _stage: Active}")},
      {"!StoryAction {_story: story.night_light, _action: Complete}",
       When("!IsStoryStage {_questRef: story.night_light, _logic: IsNotStage, _stage: Active}")},
      {"!TaskAction {_storyTask: task.arrive, _logic: Complete}",
       When("!IsTaskState {_task: task.meet_mira, _stage: Active}")},
      {"!TaskAction {_storyTask: task.path}",
       When("!IsTaskState {_task: task.path, _logic: IsNotStage, _stage: None}")},
      {"!TaskAction {_storyTask: task.light, _completeOtherTasksInQuest: true}",
       When("!IsTaskState {_task: task.path, _stage: Success}")},
      {"!OpenUIPart {_uiPart: [JourneyCards]}", [] { return Save()->IsUIPartOpened(UIPart::JourneyCards); }},
      {"!AddMemoryItem {_memoryItem: memory.old_light}",
       [] { return App()->GetPart<MemoryCore>()->IsMemoryOpen("memory.old_light"); }},
      {"!VaultBlueprintAction {_blueprint: building.archive}",
       [] { return !Game()->GetPart<VaultCore>()->Blueprints().empty(); }},
      {"!OpenEquipment {_equipments: [equipment.compass], _logic: GiveToStorage}",
       [] { return IsBought("equipment.compass"); }},
      {"!SwitchMusicSource {_musicSource: SpecialLayer0}",
       [] { return App()->GetPart<AudioCore>()->CurrentSource() == MusicSource::SpecialLayer0; }}};
  StartFrom("preset.new_game");
  for (const Effect& effect : effects) Expect(effect);
}

// A reward written to take more than the player holds once left the HUD at a negative balance.
TEST_F(ActionLibrary, ARewardThatTakesMoreThanIsHeldLeavesNothing) {
  StartFrom("preset.new_game");
  const int held = Held("resource.coin");
  // With nothing held at the start, the zero below would prove nothing.
  ASSERT_GT(held, 0);
  Do("!ResourceAction {_resources: [{Resource: resource.coin, Value: -1000}]}");
  Seconds(1);
  EXPECT_EQ(Held("resource.coin"), 0);
  // With 5 coins held, a plain sum would show -995, so that is the text looked for.
  EXPECT_FALSE(IsShown(Target::Containing(std::to_string(held - 1000))));
  Screenshot("hud.no_coins");
}

TEST_F(ActionLibrary, GroupsCombineConditionsAndConditionalActionsObeyThem) {
  StartFrom("preset.new_game");
  const std::string yes = "!IsTaskState {_task: task.arrive, _stage: Active}";
  const std::string no = "!IsTaskState {_task: task.arrive, _stage: Success}";
  for (const char* kind : {"Trigger", "Dialog", "Generation"}) {
    // The doubled braces are Format's way to write one: "Any" with an empty list becomes {_logic:
    // Any, _conditions: []} behind the kind's tag.
    const auto group = [&](const char* logic, const std::string& list) {
      return Holds(Format("!{}GroupConditions {{_logic: {}, _conditions: [{}]}}", kind, logic, list));
    };
    // An empty All holds and an empty Any does not, as with all_of and any_of on an empty range.
    EXPECT_TRUE(group("All", "") && group("All", yes) && group("Any", no + ", " + yes)) << kind;
    EXPECT_FALSE(group("Any", "") || group("Any", no) || group("All", yes + ", " + no)) << kind;
  }

  // Each kind has an item of its own: one bought by an earlier kind would already count as bought
  // when the next kind is to refuse it.
  const std::pair<const char*, const char*> guarded[] = {
      {"Trigger", "compass"}, {"Dialog", "heather"}, {"Story", "wool_jumper"}, {"Loot", "storm_lantern"}};
  for (const auto& [kind, item] : guarded) {
    // The refusal comes first, because once the item has been bought a refusal could no longer be
    // seen.
    for (const bool passes : {false, true}) {
      Do(Format(
             "!{}ConditionalAction {{_conditions: [{}], _actions: [!OpenEquipment {{_equipments: [equipment.{}]}}]}}",
             kind, passes ? yes : no, item)
             .c_str());
      EXPECT_EQ(IsBought(Format("equipment.{}", item)), passes) << kind;
    }
  }
}

TEST_F(ActionLibrary, MovesChangeThePlaceAndTheTimeAndPlayTheirScene) {
  // The parts of the day follow from one row to the next: morning, evening, night, and morning
  // again after DoNextDay. The last check must still be false after the first DoNextDay and become
  // true with the second, as its story was completed before the table begins.
  const Effect effects[] = {
      {"!DoTransfer {_targetLocation: location.moor}", When("!IsCurrentLocation {_targetScene: location.moor}")},
      {"!TriggerTransfer {_targetLocation: location.room, _options: [StartDialog], _newLocationScene: "
       "dialog.about_wren}",
       [] { return Where() == "location.room" && Ui()->IsOpened<DialogPanel>(); }},
      {"!ReloadLocation {_changePartOfDay: Next}", When("!IsPartOfDay {_partOfDay: Morning}")},
      {"!ReloadLocation {_changePartOfDay: SetEvening}", When("!IsPartOfDay {_partOfDay: Evening}")},
      {"!ReloadLocation {_changePartOfDay: Next}", When("!IsPartOfDay {_partOfDay: Night}")},
      {"!DoNextDay {}", When("!IsPartOfDay {_partOfDay: Morning}")},
      {"!DoNextDay {}", When("!IsStoryStage {_questRef: story.night_light, _stage: Success, _daysLeft: 2}")}};
  StartFrom("preset.new_game");
  Do("!StoryAction {_story: story.night_light}");
  Do("!StoryAction {_story: story.night_light, _action: Complete}");
  for (const Effect& effect : effects) {
    Expect(effect);
    Seconds(3);
    // A move may open a scene, which has to be read to its end before the next action can start
    // from a quiet game.
    ReadUntil([] { return !Ui()->IsAnyOpen(); });
    Settle();
  }
  EXPECT_FALSE(Holds("!IsStoryStage {_questRef: story.light, _logic: IsNotStage, _stage: Success, _daysLeft: 1}"))
      << "an unfinished story has no day to count from";
}

TEST_F(ActionLibrary, EachScreenOpensAndLeadsOn) {
  // Looks the text up at each call, and keeps just the pointer to the key, so keys must be
  // literals here.
  const auto shows = [](const char* key) { return [key] { return IsShown(Loc(key)); }; };
  StartFrom("preset.sandbox");
  Do("!OpenTutorialPanel {}");
  Do("!StartGameScene {}");
  Do("!StartDialogLayer {}");
  // The three actions above name no data. Between them they log this line twice, and the error
  // panel has to be closed before the next screen can be used.
  EXPECT_EQ(log.Take("Try start Null dialog"), 2);
  Click("ErrorPanel/Close");

  Expect({"!StartGameScene {_dialog: dialog.about_wren}", shows("about_wren_1")});
  ReadDialog();
  Expect({"!StartDialogLayer {_layer: menu.bram}", shows("ask_about_bog")});
  Click(Loc("dialog_quit"));
  Settle();

  Do("!OpenInputPanel {_key: '[hero_name]', _header: arrival_name, _nextDialog: dialog.wires_mended}");
  WaitForPanel<InputTextPanel>();
  // Three Cyrillic letters, which take two bytes each in UTF-8, so the typing is tried beyond
  // ASCII too.
  Type("Ада");
  Press(Key::Enter);
  // The typed name must already stand in the first text of the dialog that follows, so it has to
  // be stored before that dialog is shown.
  WaitFor(Target::Containing("You can stay, Ада."));
  ReadDialog();

  Expect({"!OpenMailPanel {_text: about_bog_1, _nextDialog: dialog.about_wren}", shows("about_bog_1")});
  Click("MailPanel/Close");
  ReadDialog();

  Do("!StartArrowGame {_difficulty: VeryEasy, _success: dialog.about_wren}");
  // The dialog read next is the one named under _success, so the game has to be won and not just
  // closed.
  Solvers::WinArrows(*this, *Ui());
  ReadDialog();

  for (const char* action : {"!ShowTutor {_data: {_key: first, _pages: [{Text: about_bog_1}]}}",
                             "!ShowTutorial {_tutorial: {_key: second, _pages: [{Text: about_bog_1}]}}"}) {
    Expect({action, [] { return Ui()->IsOpened<TutorialPanel>(); }});
    Solvers::ReadTutorial(*this, *Ui());
    Seconds(1);
  }

  const auto lens = App()->GetPart<CameraController>()->Owner().GetComponentInChildren<Camera>();
  // Taken while the camera is at rest; any other position afterwards counts as shaking.
  const Vec2 rest = lens->Owner().Position();
  Expect({"!DoShakeCamera {_distance: 1}", [&] { return lens->Owner().Position() != rest; }});
  Seconds(1);

  // Comes last, since nothing here closes the board again.
  Do("!StartMatch3 {_settings: board.bog}");
  Solvers::WaitForBoard(*this, *Game());
}

}  // namespace
}  // namespace lk
