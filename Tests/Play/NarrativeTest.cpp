/*
 * Starts a sandbox game with a set of small YAML assets and gives dialog and story tests short
 * verbs to play them. Play and TalkTo begin a conversation, Hear and Pass follow it by polling the
 * panel's label, and Answers, Stage and Line read its present state. Do and Holds build an action
 * or a condition from YAML and run it on the game at once. The mounted assets name each other by
 * key, so a key and its uses must change together.
 */
#include "Tests/Play/NarrativeTest.h"

#include "Engine/Scene/SceneGraph.h"
#include "Engine/Serialization/Serializer.h"
#include "Engine/UI/Label.h"
#include "Scripts/Dialogs/DialogSettings.h"
#include "Scripts/Dialogs/NpcSettings.h"
#include "Scripts/UI/Dialogs/AnswerItem.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"
#include "Scripts/UI/Dialogs/DialogTextField.h"
#include "Scripts/UI/Dialogs/DialogViewsController.h"

namespace lk {
namespace {

// Asks one question whose answers differ in how they show and where they lead. Locked and Hidden
// both wait for the tag mark, but only Locked is set to show while its condition fails. Left names
// a branch, while Stay keeps to the current one, whose next phrase is We stay.
constexpr std::string_view kTalk = R"(!DialogSettings
_speakers: [mira, keeper, bram]
_startSpeakers: [{Speaker: mira}, {Speaker: keeper}]
_firstBranch:
  _phrases:
    - {_speaker: mira, _text: Hello}
    - {_text: Never, _options: [Conditions], _conditions: [!IsKnowCharacter {_character: nobody}]}
    - _text: Which way?
      _options: [Answers, Emotions]
      _emotions: [{Character: mira, Animation: worried}]
      _answers:
        - {_text: Left, _branchKey: left, _characterPoints: Leader}
        - {_text: Locked, _options: [HasConditions], _showIfConditionFalse: true, _showConditions: [!TagCondition {_tag: mark}]}
        - {_text: Hidden, _options: [HasConditions], _showConditions: [!TagCondition {_tag: mark}]}
        - {_text: Stay, _options: [NotChangeBranch, HasActions], _selectActions: [!OpenCharacterName {_settings: mira}]}
        - {_text: Leave}
    - {_text: We stay}
_branches:
  - _key: left
    _phrases:
      - {_speaker: bram, _text: Me too, _options: [ChangeSpeakers], _changeSpeakers: [{Speaker: keeper}, {Speaker: bram}]}
      - {_text: Off we go}
_endActions: [!ResourceAction {_resources: [{Resource: resource.coin, Value: 1}]}])";

// Offers a paid quest, a single-shot dialog inside a group, a plain dialog and two changes of
// layer. The layers menu and more lead to each other, while ring leads only to itself.
constexpr std::string_view kMenu = R"(!DialogLayer
_speaker: bram
_startSpeakers: [{Speaker: bram}]
_firstPhraseText: Yes?
_dialogVariants:
  - !ResourceQuestDialog {_startPhrase: Pay, _task: fee, _dialog: thanks}
  - !DialogsGroup {_dialogs: [{_startPhrase: Once, _dialog: short, _isSingleShot: true}]}
  - !SimpleDialog {_startPhrase: Talk, _dialog: talk}
  - !ChangeLayer {_startPhrase: More, _nextLayer: more}
  - !ChangeLayer {_startPhrase: Ring, _nextLayer: ring})";

// The dialog panel must already exist in the main scene, because its owner is used straight away.
Ref<SceneObject> InPanel(std::string_view path) {
  return SceneGraph::MainScene().GetComponentInChildren<DialogPanel>()->Owner().Find(path);
}

}  // namespace

void NarrativeTest::SetUp() {
  StartFrom("preset.sandbox");
  // The story runs through several of these: quest starts wait, a timer of 2 days, which is
  // followed by fee, a cost of 60 oil. The menu's Pay entry plays thanks, whose end action
  // completes fee. The completed quest sets mark, the tag that Locked and Hidden in talk wait for.
  MountFiles({
      {"talk", kTalk},
      {"menu", kMenu},
      {"more",
       "!DialogLayer {_speaker: bram, _previewLayer: menu, _firstPhraseText: And?, _dialogVariants: "
       "[!ChangeLayer {_startPhrase: Top, _nextLayer: menu}]}"},
      {"ring", "!DialogLayer {_speaker: bram, _dialogVariants: [!ChangeLayer {_nextLayer: ring}]}"},
      {"short", "!DialogSettings {_startSpeakers: [{Speaker: bram}], _firstBranch: {_phrases: [{_text: Short}]}}"},
      {"thanks",
       "!DialogSettings {_firstBranch: {_phrases: [{_text: Thanks}]}, _endActions: "
       "[!TaskAction {_storyTask: fee, _logic: Complete}]}"},
      {"npc", "!NpcSettings {_character: bram, _smallTalks: [{Layer: menu}]}"},
      {"nobody", "!CharacterSettings {_name: Nobody}"},
      {"mark", "!ScriptableTag {}"},
      {"quest",
       "!Story {_storyName: The quest, _startTasks: [wait], _completeReq: [fee], _completeActions: "
       "[!TagAction {_tag: mark}]}"},
      {"wait", "!StoryTask {_parent: quest, _type: DayTimer, _days: 2, _taskDescription: Wait, _nextTask: fee}"},
      {"fee",
       "!StoryTask {_parent: quest, _type: ResourcesCost, _targetCharacter: bram, _cost: "
       "[{Resource: resource.oil, Value: 60}]}"},
  });
}

void NarrativeTest::TearDown() {
  // The texts serve as their own keys, so these messages are expected. They are taken before the
  // base teardown so that they do not fail the test.
  log.Take("Not have localization for key");
  GameTest::TearDown();
}

void NarrativeTest::Play(const std::string& dialog) { Asset<DialogSettings>(dialog)->PlayScene(*App()); }

void NarrativeTest::TalkTo(const std::string& npc) { Asset<NpcSettings>(npc)->Interact(*Game()); }

void NarrativeTest::Hear(const std::string& line) {
  WaitUntil([&] { return Line() == line; }, "the line '" + line + "'");
  // The full text alone is not enough: without this pause, Pass would press Space too early.
  Seconds(0.8F);
}

void NarrativeTest::Pass(const std::string& line) {
  Hear(line);
  Press(Key::Space);
}

void NarrativeTest::WaitUntilClosed() {
  WaitUntil([] { return !Ui()->IsOpened<DialogPanel>(); }, "the dialog to close");
  // A panel stops counting as open when its hide begins, so the rest of the hide still has to play
  // out.
  Settle();
}

void NarrativeTest::Do(const std::string& action) {
  // The tag at the head of the YAML, such as !ResourceAction, picks the concrete type.
  Serializer::FromYaml<std::shared_ptr<IGameAction>>(action)->Invoke(*Game());
}

bool NarrativeTest::Holds(const std::string& condition) {
  return Serializer::FromYaml<std::shared_ptr<IGameCondition>>(condition)->IsPass(*Game());
}

NarrativeTest::Texts NarrativeTest::Answers() {
  Texts texts;
  for (const auto& item : InPanel("Answers")->GetComponentsInChildren<AnswerItem>()) {
    texts.push_back(item->Owner().Find("Label")->GetComponent<Label>()->Text());
  }
  return texts;
}

NarrativeTest::Texts NarrativeTest::Stage() {
  Texts names;
  for (const DialogSpeakersState& state : Ui()->GetPart<DialogViewsController>()->GetSaveStates()) {
    // With mira speaking beside keeper, the list reads "mira*", "keeper".
    names.push_back(state.SpeakerGuid + (state.IsSpeak ? "*" : ""));
  }
  return names;
}

std::string NarrativeTest::Line() { return InPanel("Line")->GetComponent<Label>()->Text(); }

}  // namespace lk
