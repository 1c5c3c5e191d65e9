/*
 * Tests the check that finds writers' slips in the game's data, from YAML files and text tables to
 * texts that would be cut on screen. The shipped data must give no line, and small files with
 * planted slips must give the expected ones. Slips inside one file go through Catalog::Validate,
 * text tables through LocalizationPack::CheckTables, and slips across files through CheckFolder or
 * ContentCheck::Run. The catalog is shared state that outlives a call: Mount adds to it, so a test
 * that needs known content clears it first.
 */
#include "Engine/Assets/Catalog.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Serialization/Forms.h"
#include "Scripts/Cores/Check/Content.h"
#include "Scripts/Cores/Check/ContentCheck.h"
#include "Scripts/Cores/Localization/LocalizationPack.h"
#include "Tests/Play/GameTest.h"

namespace lk {

namespace {

using Content = GameTest;
using testing::IsEmpty;

/// The catalog of the shipped data alone, as the writer's command sees it: the tests' own fixtures hold slips on
/// purpose.
void MountShippedDataOnly() {
  // Mount adds to the catalog and does not replace it, so Clear must come first; the other way
  // round the catalog would end up empty.
  Catalog::Clear();
  Catalog::Mount(Paths::ReadOnlyData());
}

/// Every check over the files of a test's folder, laid over the shipped data so that they may use it.
ContentCheck::Slips CheckFolder(const std::filesystem::path& assets) {
  // The folder stays mounted after the return, so a second call with files of the same GUIDs needs
  // MountShippedDataOnly before it. The mount comes before the checks so that they can find what
  // the files name from the shipped data, such as task.light.
  Catalog::Mount(assets);
  // Load takes just this folder, so slips in whatever lies under it in the catalog are not listed.
  // ContentCheck::Content is the loaded files and has nothing to do with the fixture alias Content
  // above.
  return ContentCheck::RunChecks(ContentCheck::Content::Load(assets));
}

TEST_F(Content, TheShippedDataHasNoSlip) { EXPECT_THAT(ContentCheck::Run(Paths::ReadOnlyData()), IsEmpty()); }

// Each file holds one slip that a writer makes, and the check gives exactly one line for it.
TEST_F(Content, EachSlipGivesOneLineWithItsPlace) {
  // Validate goes over the whole catalog, not just the files mounted below, so one extra slip from
  // elsewhere would break the one-to-one match at the end.
  MountShippedDataOnly();
  const std::vector<std::tuple<std::string_view, std::string_view, std::string_view>> slips = {
      {"slip.reward", "!DialogSettings\n_endActions:\n  - !ResourceAction {_resources: [{Value: 2}]}",
       "3: _resources[0]: ResourceValue: names no Resource"},
      {"slip.loot", "!LootItem\n_cost:\n  - {_count: 2}", "3: _cost[0]: ResourcePair: names no _item"},
      {"slip.tab", "!DialogSettings\n_speakers:\n\t- mira", "3: a tab, where YAML takes only spaces"},
      {"slip.colon",
       "!DialogSettings\n_speakers: [mira]\n_firstBranch:\n  _phrases:\n    - _speaker:mira\n      _text: a",
       "5: '_speaker:mira' needs a space after the ':' to be a field; without one, YAML reads it as a text"},
      {"slip.colon_top", "!DialogSettings\n_speakers:[mira]\n_firstBranch: {_phrases: [{_speaker: mira}]}",
       "2: '_speakers:[mira]' needs a space after the ':'"},
      {"slip.mark", "!DialogSettings\n_endActions: [TaskAction {_storyTask: task.x}]",
       "2: 'TaskAction {' needs a '!' before the kind, as in !TaskAction {...}"},
      {"slip.mark_block", "!DialogSettings\n_endActions:\n  - TaskAction {_storyTask: task.x}",
       "3: _endActions[0]: expected a kind of IDialogAction; the kind needs a '!' before it, as in !TaskAction {...}"},
      {"slip.colour", "!Template\nImage: {Color: Txt}",
       "2: Color: expected a colour: a name of the palette (White, Black, Clear, Night, Panel, Edge, Text, Muted, "
       "Lantern, Good, Bad), RRGGBB or RRGGBBAA; did you mean 'Text'?"},
      {"slip.pair", "!LootItem\n_cost:\n  - {Resource: resource.oil, Value: 2}",
       "3: _cost[0]: ResourcePair: names no _item; ResourcePair takes _item and _count, not Resource, Value"},
      {"slip.cyrillic", "!DialogSettings\n_sp\u0435akers: [mira]",
       "2: DialogSettings has no field '_sp\u0435akers'; did you mean '_speakers'? '_sp\u0435akers' holds the Cyrillic "
       "letter '\u0435', which only looks like a Latin one"},
      {"slip.blank", "# to be written\n",
       "1: the file is empty, where it must start with its kind, as other slip.* files do: !DialogSettings or "},
      {"slip.unkind", "_speakers: [mira]", "1: the file must start with its kind, as other slip.* files do: "},
      {"slip.emotion",
       "!DialogSettings\n_speakers: [mira]\n_startSpeakers: [{Speaker: mira}]\n_firstBranch:\n  _phrases:\n"
       "    - {_speaker: mira, _text: a, _options: [Emotions], _emotions: [{Character: mira, Animation: furious}]}",
       "6: Animation: the portrait of mira has no emotion \"furious\", only "},
      {"slip.speaker", "!DialogSettings\n_speakers: [mira]\n_firstBranch:\n  _phrases: [{_speaker: odile, _text: a}]",
       "4: _speaker: \"odile\" is not among the dialog's _speakers"},
      {"slip.branch",
       "!DialogSettings\n_firstBranch:\n  _phrases:\n    - _options: [Answers]\n"
       "      _answers: [{_branchKey: glad}, {_branchKey: sad}]\n_branches: [{_key: sad}]",
       "5: _branchKey: the dialog has no branch \"glad\", only sad"},
      {"slip.animator",
       "!InteractableSceneSettings\n_view: view.old_light\n"
       "_startAnimations: [{AnimatorName: odil, AnimationName: idle}]",
       "3: AnimatorName: the scene's view has no animator \"odil\", only past, odile"},
      {"slip.animation",
       "!InteractableSceneSettings\n_view: view.old_light\n"
       "_startAnimations: [{AnimatorName: odile, AnimationName: dance}]",
       "3: AnimationName: the animator \"odile\" has no animation \"dance\", only idle, "},
      {"slip.bubble",
       "!InteractableSceneSettings\n_view: view.old_light\n"
       "_startTransitions: [!BubbleTextTransition {_phrases: [{_bubbleId: mira}]}]",
       "3: _bubbleId: the scene's view has no bubble \"mira\", only odile"},
      {"slip.kind", "!DialogSettings\n_endActions: [!IsTaskState {}]",
       "2: _endActions[0]: IsTaskState does not go where IDialogAction is expected, only AddCharacter, "},
      {"slip.start_speaker",
       "!DialogSettings\n_speakers: [mira]\n_startSpeakers: [{Speaker: mira}, {Speaker: odile}]\n"
       "_firstBranch: {_phrases: [{_speaker: mira, _text: a}]}",
       "3: _startSpeakers: \"odile\" is not among the dialog's _speakers"},
      {"slip.change_speaker",
       "!DialogSettings\n_speakers: [mira]\n_startSpeakers: [{Speaker: mira}]\n_firstBranch:\n  _phrases:\n"
       "    - {_speaker: mira, _text: a, _options: [ChangeSpeakers], _changeSpeakers: [{Speaker: mira}, {Speaker: "
       "bram}]}",
       "6: _changeSpeakers: \"bram\" is not among the dialog's _speakers"},
      {"slip.off_stage",
       "!DialogSettings\n_speakers: [mira, odile]\n_startSpeakers: [{Speaker: odile}]\n_firstBranch:\n  _phrases:\n"
       "    - {_speaker: odile, _text: a}\n    - {_speaker: mira, _text: b}",
       "7: _phrases[1]: \"mira\" speaks here but is not on stage, where only odile stands"},
      // The walk follows the line-up through an answer: on stage after "back" is only odile.
      {"slip.off_stage_later",
       "!DialogSettings\n_speakers: [mira, odile]\n_startSpeakers: [{Speaker: mira}]\n_firstBranch:\n  _phrases:\n"
       "    - {_speaker: mira, _text: a, _options: [Answers], _answers: [{_branchKey: back}]}\n"
       "_branches:\n  - _key: back\n    _phrases:\n"
       "      - {_speaker: odile, _text: b, _options: [ChangeSpeakers], _changeSpeakers: [{Speaker: odile}]}\n"
       "      - {_speaker: mira, _text: c}",
       "11: _phrases[1]: \"mira\" speaks here but is not on stage, where only odile stands"},
      {"slip.lost_emotion",
       "!DialogSettings\n_speakers: [mira, odile]\n_startSpeakers: [{Speaker: odile}]\n_firstBranch:\n  _phrases:\n"
       "    - {_speaker: odile, _text: a, _options: [Emotions], _emotions: [{Character: mira, Animation: happy}]}",
       "6: _phrases[0]: \"mira\" is not on stage here, so the emotion is lost (on stage: odile)"},
      {"slip.empty", "!DialogSettings\n_speakers: [mira]", "1: the dialog shows no line"},
      {"slip.loop",
       "!DialogSettings\n_firstBranch: {_phrases: [{_text: a}], _nextBranch: one}\n_branches:\n"
       "  - {_key: one, _phrases: [{_text: b}], _nextBranch: two}\n"
       "  - {_key: two, _phrases: [{_text: c}], _nextBranch: one}",
       "5: _nextBranch: leads back to \"one\" without an answer on the way"},
      {"slip.unreached", "!DialogSettings\n_firstBranch: {_phrases: [{_text: a}]}\n_branches: [{_key: lost}]",
       "3: _key: no answer and no _nextBranch on the way through the dialog leads to \"lost\""},
      {"slip.answers_off",
       "!DialogSettings\n_firstBranch:\n  _phrases:\n    - _text: a\n"
       "      _answers: [{_text: b, _options: [NotChangeBranch]}]",
       "5: _answers: these are never offered, as _options lacks Answers"},
      {"slip.actions_off",
       "!DialogSettings\n_firstBranch:\n  _phrases:\n    - _options: [Answers]\n      _answers:\n"
       "        - _options: [NotChangeBranch]\n          _selectActions: [!DoNextDay {}]",
       "7: _selectActions: these are never run, as _options lacks HasActions"},
      {"slip.cost", "!StoryTask\n_type: ResourcesCost\n_cost: [{Resource: resource.oil, Value: -2}]",
       "3: _cost: a cost of -2 resource.oil would give the player 2 instead of taking it"},
      {"slip.no_answer_left",
       "!DialogSettings\n_firstBranch:\n  _phrases:\n    - _text: a\n      _options: [Answers]\n      _answers:\n"
       "        - {_options: [HasConditions], _showConditions: [!IsTaskState {_task: task.light}], _branchKey: b}\n"
       "_branches: [{_key: b, _phrases: [{_text: b}]}]",
       "4: _phrases[0]: every answer here has conditions, which may all fail at once"},
      {"slip.silent", "!DialogSettings\n_firstBranch: {_phrases: [{_text: a}, {_phraseDuration: 0}]}",
       "2: _phrases[1]: the phrase has no _text"},
      {"slip.stranger_face",
       "!DialogSettings\n_speakers: [mira]\n_startSpeakers: [{Speaker: mira}]\n_firstBranch:\n  _phrases:\n"
       "    - {_speaker: mira, _text: a, _options: [Emotions], _emotions: [{Character: bram, Animation: happy}]}",
       "6: _phrases[0]: \"bram\" is not on stage here, so the emotion is lost (on stage: mira)"},
      // A phrase with conditions may be shown or skipped, and either way may leave someone off the stage.
      {"slip.shown_way",
       "!DialogSettings\n_speakers: [mira, odile]\n_startSpeakers: [{Speaker: mira}, {Speaker: odile}]\n"
       "_firstBranch:\n  _phrases:\n    - {_speaker: odile, _text: a, _options: [Conditions, ChangeSpeakers], "
       "_conditions: [!IsTaskState {_task: task.light}], _changeSpeakers: [{Speaker: odile}]}\n"
       "    - {_speaker: mira, _text: b}",
       "7: _phrases[1]: \"mira\" speaks here but is not on stage, where only odile stands"},
      {"slip.skipped_way",
       "!DialogSettings\n_speakers: [mira, odile]\n_startSpeakers: [{Speaker: odile}]\n"
       "_firstBranch:\n  _phrases:\n    - {_speaker: odile, _text: a, _options: [Conditions, ChangeSpeakers], "
       "_conditions: [!IsTaskState {_task: task.light}], _changeSpeakers: [{Speaker: odile}, {Speaker: mira}]}\n"
       "    - {_speaker: mira, _text: b}",
       "7: _phrases[1]: \"mira\" speaks here but is not on stage, where only odile stands"},
      {"slip.event_state",
       "!ExpeditionEvent\n_firstStage:\n  _text: a\n  _stageAnswers:\n"
       "    - {_transitionType: OtherState, _nextState: thanks}\n    - {_transitionType: OtherState, _nextState: "
       "thank}\n"
       "_otherOtherStages: [{_guid: thanks, _text: b}]",
       "6: _nextState: the event has no stage \"thank\", only thanks, so it ends here instead; did you mean 'thanks'?"},
      {"slip.event_unreached",
       "!ExpeditionEvent\n_firstStage: {_text: a}\n_otherOtherStages:\n  - {_guid: lost, _text: b}",
       "4: _guid: no answer and no mini-game on the way through the event leads to \"lost\""},
      {"slip.event_game",
       "!ExpeditionEvent\n_firstStage:\n  _text: a\n  _stageAnswers:\n    - _transitionType: MiniGame\n"
       "      _actions: [!MiniGamePipe {_level: level.wires.2, _successState: won, _cancelState: lots}]\n"
       "_otherOtherStages: [{_guid: won, _text: b}]",
       "6: _cancelState: the event has no stage \"lots\", only won"},
  };
  // What the writer meant, and gives no line.
  MountFiles(
      {{"sound.all_hidden",
        "!DialogSettings\n_firstBranch:\n  _phrases:\n    - _text: a\n      _options: [Answers]\n"
        "      _mayHideAllAnswers: true\n      _answers:\n"
        "        - {_options: [HasConditions], _showConditions: [!IsTaskState {_task: task.light}], _branchKey: b}\n"
        "_branches: [{_key: b, _phrases: [{_text: b}]}]"},
       {"sound.pause", "!DialogSettings\n_firstBranch: {_phrases: [{_text: a}, {_phraseDuration: 1.5}]}"}});
  std::vector<testing::Matcher<std::string>> expected;
  for (const auto& [guid, yaml, line] : slips) {
    // The files pile up in the catalog and are checked together at the end, so the GUIDs in the
    // table must differ, and no file may cure or cause a slip in another.
    MountFiles({{guid, yaml}});
    // For slip.tab this becomes "Assets/slip.tab.yaml:3: a tab, where YAML takes only spaces".
    // StartsWith leaves the rest of the line free, which the texts that stop early need.
    expected.push_back(testing::StartsWith(Format("Assets/{}.yaml:{}", guid, line)));
  }
  // Matchers and lines must pair off one to one, in whatever order Validate gives them. A missed
  // slip, a slip told twice, or a line for a sound file or for the shipped data makes this fail.
  EXPECT_THAT(Catalog::Validate(), testing::UnorderedElementsAreArray(expected));
}

TEST_F(Content, EveryTextTableLineHoldsOneTextInEachLanguage) {
  EXPECT_THAT(LocalizationPack::CheckTables(Paths::ReadOnlyData() / "Localization"), IsEmpty());
}

TEST_F(Content, EachSlipInATextTableGivesOneLineWithItsLanguageAndPack) {
  // A row holds the english table, the russian table and the whole expected line after
  // Localization/. The key hello is in both tables, so that it gives no line of its own. Where
  // russian lacks bye, the line is placed in the english table, as that is where the key without a
  // partner stands.
  const std::vector<std::tuple<std::string_view, std::string_view, std::string_view>> slips = {
      {"hello;Hello\nbye;\n", "hello;Привет\nbye;Пока\n", "english/ui.csv:2: bye: the text is empty"},
      {"hello;Hello; there\n", "hello;Привет\n", "english/ui.csv:1: hello: a ';' ends the text after \"Hello\""},
      {"hello;Hello\nhello;Hi\n", "hello;Привет\n",
       "english/ui.csv:2: hello: written twice, first at "
       "Localization/english/ui.csv:1"},
      {"hello;Hello\nbye;Bye\n", "hello;Привет\n", "english/ui.csv:2: bye: missing from Localization/russian/ui.csv"},
      {"hello;Hello\n\tbye Bye\n", "hello;Привет\n", "english/ui.csv:2: no ';' after the key"},
      {"# The menu\nhello;Hello\n", "hello;Привет\n",
       "english/ui.csv:1: a text table takes no comments, so the game reads this line as a line that is no entry"},
      {"# The menu; act one\nhello;Hello\n", "hello;Привет\n",
       "english/ui.csv:1: a text table takes no comments, so the game reads this line as the text of a key '# The "
       "menu'"},

  };
  for (const auto& [english, russian, line] : slips) {
    // The same two paths are written again on each pass, so a row replaces the one before it.
    folder.Write("Localization/english/ui.csv", english);
    folder.Write("Localization/russian/ui.csv", russian);
    // A plain string in ElementsAre must match in full and be the sole line, so a slip that sets
    // off a second complaint fails here. The line "bye Bye" without a ';', for instance, must not
    // also be reported as a key missing from russian.
    EXPECT_THAT(LocalizationPack::CheckTables(folder.Path() / "Localization"),
                testing::ElementsAre(Format("Localization/{}", line)));
  }
  // Written so in every language, the key is found in each, but not by a file that names it in Latin letters.
  folder.Write("Localization/english/ui.csv", "h\u0435llo;Hello\n");
  folder.Write("Localization/russian/ui.csv", "hello;Привет\n");
  EXPECT_THAT(LocalizationPack::CheckTables(folder.Path() / "Localization"),
              testing::Contains("Localization/english/ui.csv:1: h\u0435llo: the key holds the Cyrillic letter '\u0435' "
                                "among Latin ones, which look the same, so a file that names it in Latin letters finds "
                                "no text"));
}

TEST_F(Content, EachSlipInATextGivesOneLineWithItsPlace) {
  // The entry fine is sound: its two quotes close and [hero_name] is a special word. The entry
  // quote opens one that nothing closes, and word has a space in place of the underscore, near
  // enough for a suggestion.
  folder.Write("Assets/Localization/english/ui.csv",
               "fine;He said \"hello\" to [hero_name]\nquote;\"Come in, she said.\nword;Hello, [hero name]!\n");
  EXPECT_THAT(CheckFolder(folder.Path() / "Assets"),
              testing::ElementsAre("Assets/Localization/english/ui.csv:2: quote: a '\"' is never closed, and the "
                                   "player would see it",
                                   testing::AllOf(testing::StartsWith("Assets/Localization/english/ui.csv:3: word: "
                                                                      "[hero name] is no special word"),
                                                  testing::EndsWith("did you mean '[hero_name]'?"))));
}

// Each file plays its part in one slip that spans files; those that are sound give no line.
TEST_F(Content, EachSlipAcrossFilesGivesOneLineWithItsPlace) {
  // The key is in ui.csv, yet the expected line for task.named speaks of stories.csv: that is the
  // pack named for a task's text, while the near match comes from another one.
  folder.Write("Assets/Localization/english/ui.csv", "hello_there;Hello there\n");
  folder.Write("Assets/task.unpaid.yaml", "!StoryTask\n_type: ResourcesCost");
  folder.Write("Assets/task.paid.yaml", "!StoryTask\n_parent: story.x\n_type: ResourcesCost");
  folder.Write("Assets/menu.x.yaml", "!DialogLayer\n_dialogVariants: [!ResourceQuestDialog {_task: task.paid}]");
  // The three required tasks differ in what begins them: _startTasks begins task.first, the
  // TaskAction in dialog.x begins task.later, and nothing begins task.never. Its entry is the
  // sixth line of the YAML, hence the 6 in the expected line.
  folder.Write("Assets/story.x.yaml",
               "!Story\n_startTasks: [task.first]\n_completeReq:\n  - task.first\n  - task.later\n  - task.never");
  // A TaskAction without _logic counts as starting the task; the quest cases further down write
  // _logic: Complete to finish one. This dialog has no phrase, which Validate names in slip.empty,
  // but no such line is expected from CheckFolder.
  folder.Write("Assets/dialog.x.yaml", "!DialogSettings\n_endActions: [!TaskAction {_storyTask: task.later}]");
  folder.Write("Assets/location.x.yaml",
               "!Scene\nChildren:\n  - {Name: A, Transition: {_guid: door}}\n  - {Name: B, Transition: {_guid: door}}");
  folder.Write("Assets/task.named.yaml", "!StoryTask\n_taskDescription: hello_thre");
  EXPECT_THAT(CheckFolder(folder.Path() / "Assets"),
              testing::UnorderedElementsAre(
                  testing::StartsWith("Assets/task.unpaid.yaml:2: no ResourceQuestDialog offers this task"),
                  testing::StartsWith("Assets/story.x.yaml:6: _completeReq: nothing starts \"task.never\""),
                  testing::StartsWith("Assets/location.x.yaml:4: _guid: \"door\" is taken by another object of this "
                                      "location, at line 3"),
                  "Assets/task.named.yaml:2: _taskDescription: no text 'hello_thre' in "
                  "Localization/english/stories.csv; did you mean "
                  "'hello_there'?"));
}

// A table saved with a byte order mark and Windows line ends is read as the game reads it, so it holds no slip.
TEST_F(Content, TheCheckReadsATextTableAsTheGameDoes) {
  // A byte order mark left in place would become part of the first key, so task_glass would not be
  // found; a \r left in place would end up in the texts. The two tasks below look up one key from
  // each line. The quotes around glass are paired, so they are no slip either.
  folder.Write("Assets/Localization/english/stories.csv", "\xEF\xBB\xBFtask_glass;Bring \"glass\"\r\ntask_oil;Oil\r\n");
  folder.Write("Assets/task.glass.yaml", "!StoryTask\n_taskDescription: task_glass");
  folder.Write("Assets/task.oil.yaml", "!StoryTask\n_taskDescription: task_oil");
  EXPECT_THAT(CheckFolder(folder.Path() / "Assets"), IsEmpty());
}

// A backup copy in another folder, or a picture and a file of one name, would keep the game from starting: both files
// are named, and the check goes on to the other slips.
TEST_F(Content, TwoFilesOfOneGuidAreBothNamedAndTheOtherSlipsStillShow) {
  folder.Write("Assets/Story/dialog.x.yaml", "!DialogSettings\n_firstBranch: {_phrases: [{_text: a}]}");
  folder.Write("Assets/Backup/dialog.x.yaml", "!DialogSettings\n_firstBranch: {_phrases: [{_text: a}]}");
  folder.Write("Assets/task.unpaid.yaml", "!StoryTask\n_type: ResourcesCost");
  folder.Write("Assets/story.x.yaml", "!Story\n_completeReq: [task.unpaid]");
  // ElementsAre fixes the order: by path, with capitals before small letters, so Backup and Story
  // come before story.x and task.unpaid. Each copy's line names the other copy. Run is called
  // directly, as CheckFolder would first mount both copies into the catalog.
  EXPECT_THAT(ContentCheck::Run(folder.Path() / "Assets"),
              testing::ElementsAre(testing::StartsWith("Assets/Backup/dialog.x.yaml:1: the GUID 'dialog.x' is also "
                                                       "that of Assets/Story/dialog.x.yaml"),
                                   testing::StartsWith("Assets/Story/dialog.x.yaml:1: the GUID 'dialog.x' is also that "
                                                       "of Assets/Backup/dialog.x.yaml"),
                                   testing::StartsWith("Assets/story.x.yaml:2: _completeReq: nothing starts"),
                                   testing::StartsWith("Assets/task.unpaid.yaml:2: no ResourceQuestDialog")));
}

// A file that the game would pass over, or cannot open, is named; a writer's notes are not the game's business.
TEST_F(Content, AFileThatTheGameWouldNotReadIsNamed) {
  // Here the ending is .yml instead of .yaml, and in the next two files it is in capitals. The
  // game matches endings exactly and passes such files over, and the suggested names differ in the
  // ending alone.
  folder.Write("Assets/Story/dialog.x.yml", "!DialogSettings\n_firstBranch: {_phrases: [{}]}");
  folder.Write("Assets/UI/icon.x.SVG", "<svg/>");
  folder.Write("Assets/Localization/english/extra.CSV", "hello;Hello\n");
  folder.Write("Assets/Story/notes.md", "To do: the second act.");
  // The target is relative to the link's own folder, so the link points to itself, and opening it
  // fails whatever the permissions are. create_symlink makes no folders, so Assets/Story must
  // already exist from the writes above.
  std::filesystem::create_symlink("dialog.loop.yaml", folder.Path() / "Assets/Story/dialog.loop.yaml");
  const std::string_view read = "the files it reads end in .yaml, .ogg, .otf, .ttf, .svg, and .csv in Localization/";
  // The lines come in path order: Localization, then Story with dialog.loop before dialog.x, then
  // UI. There is no entry for notes.md, so a line about it would fail the test. The words after
  // "cannot be opened" are the system's own for a link that loops.
  EXPECT_THAT(
      ContentCheck::Run(folder.Path() / "Assets"),
      testing::ElementsAre(
          Format("Assets/Localization/english/extra.CSV:1: the game reads no file of this name, and passes it over; "
                 "{}<language>/; did you mean 'extra.csv'?",
                 read),
          "Assets/Story/dialog.loop.yaml:1: the file cannot be opened: Too many levels of symbolic links",
          testing::EndsWith("did you mean 'dialog.x.yaml'?"), testing::EndsWith("did you mean 'icon.x.svg'?")));
}

// A file that the system will not give is no slip to list: the check says that it cannot go on, and where.
TEST_F(Content, WhatTheCheckCannotReadIsNamedAsTheReasonItCouldNotGoOn) {
  folder.Write("Assets/dialog.x.yaml", "!DialogSettings\n_firstBranch: {_phrases: [{}]}");
  std::filesystem::create_directories(folder.Path() / "Assets/Localization/english");
  // This is again a link to itself, but as a text table: in the test above the same trouble with a
  // .yaml file becomes a listed line, while here Run throws.
  std::filesystem::create_symlink("ui.csv", folder.Path() / "Assets/Localization/english/ui.csv");
  try {
    ContentCheck::Run(folder.Path() / "Assets");
    // Reached when Run returns instead of throwing; without it, a Run that silently passed over
    // the table would let the test succeed.
    ADD_FAILURE() << "the check read a file that cannot be read";
  } catch (const std::exception& error) {
    // CannotCheck turns the exception into the line for the writer. It takes the folder as well,
    // and the path in the result starts at Assets and not at the root of the disk. There is no
    // line number, as the file could not be opened.
    EXPECT_EQ(ContentCheck::CannotCheck(error, folder.Path() / "Assets"),
              "Assets/Localization/english/ui.csv: the check could not go on: Too many levels of symbolic links");
  }
}

// Each case is a few files that together strand the player in play: the check names the slip once, in the file that
// holds it, and keeps quiet where something else in the data makes it right.
TEST_F(Content, EachQuestSlipAcrossFilesGivesOneLineWithItsPlace) {
  using Files = std::vector<std::pair<std::string_view, std::string_view>>;
  // The strings from here on are building blocks for the cases. This story both begins task.t and
  // waits for it, so what the cases vary is whether something can complete the task.
  const std::string_view story = "!Story\n_startTasks: [task.t]\n_completeReq: [task.t]";
  const std::string_view task = "!StoryTask\n_parent: story.s";
  const std::string_view paid = "!StoryTask\n_parent: story.s\n_type: ResourcesCost";
  // Offers task.t and plays dialog.d, so dialog.d or a dialog that follows it has to complete the
  // task. With silent as dialog.d the menu gets the line; when dialog.d leads on to dialog.e,
  // which completes the task, there is none.
  const std::string_view menu =
      "!DialogLayer\n_dialogVariants: [!ResourceQuestDialog {_task: task.t, _dialog: dialog.d}]";
  const std::string_view silent = "!DialogSettings\n_firstBranch: {_phrases: [{_text: a}]}";
  const std::string_view completes =
      "!DialogSettings\n_firstBranch: {_phrases: [{_text: a}]}\n"
      "_endActions: [!TaskAction {_storyTask: task.t, _logic: Complete}]";
  // Used as dialog.a and dialog.b, toB and toA make a ring, which is reported once, at dialog.a. A
  // condition on one of the links, or an answer to give in dialog.a, is enough to silence the
  // check.
  const std::string_view toB =
      "!DialogSettings\n_firstBranch: {_phrases: [{_text: a}]}\n_nextDialog: {_nextDialog: dialog.b}";
  const std::string_view toA =
      "!DialogSettings\n_firstBranch: {_phrases: [{_text: b}]}\n_nextDialog: {_nextDialog: dialog.a}";
  // The phrase waits for tag.x, so something must set it. An action that sets tag.y, whose _parent
  // is tag.x, counts too, and a condition with DoesNot needs nothing to set the tag.
  const std::string_view asksTag =
      "!DialogSettings\n_firstBranch:\n  _phrases:\n"
      "    - {_text: a, _options: [Conditions], _conditions: [!TagCondition {_tag: tag.x}]}";
  const std::string_view event = "!ExpeditionEvent\n_firstStage: {_text: a}";
  // A case is a set of files, as GUID and YAML, with the start of the expected line, or an empty
  // text where no line must come. A case with a slip is often followed by nearly the same files
  // with one change that makes them right: story.s with task.t has nothing to complete the task,
  // while making it a DayTimer or adding a dialog with Complete silences the check. When a check
  // changes, both sides are needed to show that it neither misses the slip nor complains about
  // sound data.
  const std::vector<std::pair<Files, std::string_view>> cases = {
      {{{"story.s", story}, {"task.t", task}}, "task.t.yaml:1: nothing completes \"task.t\""},
      {{{"story.s", story}, {"task.t", "!StoryTask\n_parent: story.s\n_type: DayTimer"}}, ""},
      {{{"story.s", story}, {"task.t", task}, {"dialog.d", completes}}, ""},
      {{{"story.s", "!Story\n_storyName: x"}}, "story.s.yaml:1: _completeReq names no task"},
      {{{"story.s", "!Story\n_storyName: x"},
        {"dialog.d",
         "!DialogSettings\n_firstBranch: {_phrases: [{_text: a}]}\n"
         "_endActions: [!StoryAction {_story: story.s, _action: Complete}]"}},
       ""},
      {{{"story.s", story},
        {"story.o", "!Story\n_completeReq: [task.t]"},
        {"task.t", "!StoryTask\n_parent: story.o"},
        {"dialog.d", completes}},
       "task.t.yaml:2: _parent: \"story.s\" begins this task or waits for it, but the game looks for it under "
       "\"story.o\""},
      {{{"story.s", story}, {"task.t", paid}, {"menu.m", menu}, {"dialog.d", silent}},
       "menu.m.yaml:2: _dialog: \"dialog.d\" never completes \"task.t\""},
      {{{"story.s", story},
        {"task.t", paid},
        {"menu.m", menu},
        {"dialog.d", "!DialogSettings\n_firstBranch: {_phrases: [{_text: a}]}\n_nextDialog: {_nextDialog: dialog.e}"},
        {"dialog.e", completes}},
       ""},
      {{{"dialog.a", toB}, {"dialog.b", toA}}, "dialog.a.yaml:3: _nextDialog: leads round through dialog.b, dialog.a"},
      {{{"dialog.a", toB},
        {"dialog.b",
         "!DialogSettings\n_firstBranch: {_phrases: [{_text: b}]}\n"
         "_nextDialog: {Conditions: [!IsTaskState {_task: task.light}], _nextDialog: dialog.a}"}},
       ""},
      {{{"dialog.a",
         "!DialogSettings\n_firstBranch:\n  _phrases: [{_text: a, _options: [Answers], _answers: [{_text: b}]}]\n"
         "_nextDialog: {_nextDialog: dialog.b}"},
        {"dialog.b", toA}},
       ""},
      {{{"tag.x", "!ScriptableTag {}"}, {"dialog.d", asksTag}}, "dialog.d.yaml:4: _tag: nothing sets \"tag.x\""},
      {{{"tag.x", "!ScriptableTag {}"},
        {"tag.y", "!ScriptableTag {_parent: tag.x}"},
        {"dialog.d", asksTag},
        {"dialog.e",
         "!DialogSettings\n_firstBranch: {_phrases: [{_text: a}]}\n_endActions: [!TagAction {_tag: tag.y}]"}},
       ""},
      {{{"tag.x", "!ScriptableTag {}"},
        {"dialog.d",
         "!DialogSettings\n_firstBranch:\n  _phrases:\n"
         "    - {_text: a, _options: [Conditions], _conditions: [!TagCondition {_tag: tag.x, _logic: DoesNot}]}"}},
       ""},
      {{{"task.t", task}, {"dialog.d", completes}},
       "dialog.d.yaml:3: nothing begins \"task.t\" (no _startTasks, _nextTask or starting TaskAction names it), so "
       "completing it does nothing"},
      {{{"task.t", task},
        {"dialog.d",
         "!DialogSettings\n_firstBranch:\n  _phrases:\n"
         "    - {_text: a, _options: [Conditions], _conditions: [!IsTaskState {_task: task.t, _stage: Active}]}"}},
       "dialog.d.yaml:4: nothing begins \"task.t\""},
      {{{"event.e", event}}, "event.e.yaml:1: no map point, event or location plays \"event.e\""},
      {{{"event.e", event},
        {"map.m",
         "!Template\nChildren:\n  - {Name: Well, ExpeditionPoint: {_eventVariants: [!TextEvent {_event: event.e}]}}"}},
       ""},
      {{{"portrait.x",
         "!Template\nUse: portrait.person\nCharacterView:\n  _parts:\n"
         "    - {_graphic: Body, _bodyPart: Body, _packs: [{_name: standing, _sprite: portrait.mira.body}]}\n"
         "    - _graphic: Face\n      _bodyPart: Face\n"
         "      _packs: [{_name: calm, _sprite: portrait.mira.calm}, {_name: happy, _sprite: portrait.mira.happy},\n"
         "               {_name: surprised, _sprite: portrait.mira.surprised}, {_name: thoughtful, _sprite: "
         "portrait.mira.thoughtful}]\n"
         "    - {_graphic: Add, _bodyPart: Add, _packs: [{_name: none}, {_name: blush, _sprite: portrait.blush}, "
         "{_name: drop, _sprite: portrait.drop}]}"}},
       "portrait.x.yaml:8: the Face has no picture \"worried\", which the emotion \"worried\" shows"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& [files, line] = cases[i];
    // The number of the case goes into the path, so cases that use the same GUIDs do not find each
    // other's files on disk. The last folder must still be called Assets, as the expected lines
    // start with that name.
    const std::filesystem::path assets = folder.Path() / Format("{}", i) / "Assets";
    for (const auto& [guid, yaml] : files) folder.Write(assets / Format("{}.yaml", guid), yaml);
    // The table has no entries, so the texts a, b and x in the cases are in no table of the
    // folder, and no line about that is expected.
    folder.Write(assets / "Localization" / "english" / "ui.csv", "");
    // CheckFolder leaves its folder mounted, so without this the story.s and task.t of an earlier
    // case would still be in the catalog. The shipped data has to be there again, because cases
    // lean on things they do not write, such as task.light and portrait.person.
    MountShippedDataOnly();
    const ContentCheck::Slips lines = CheckFolder(assets);
    if (line.empty()) {
      EXPECT_THAT(lines, IsEmpty()) << "case " << i;
    } else {
      // There must be exactly one line, but its start is enough: one case gives just the words
      // nothing begins "task.t". The case number in the message counts from 0 in the order of the
      // table.
      EXPECT_THAT(lines, testing::ElementsAre(testing::StartsWith(Format("Assets/{}", line)))) << "case " << i;
    }
  }
}

// A long answer is shrunk and then cut; a long line of a dialog pages, so it is never named.
TEST_F(Content, AnAnswerThatWouldBeCutIsNamedWithItsLanguageAndPack) {
  // Used for the answer and, written twice, for the line of the dialog. The longer of the two must
  // give no slip, so what counts is where a text is shown and not its length alone.
  const std::string longRussian =
      "Я принесу тебе стекло, Мира, столько, сколько нужно, хоть всю ночь буду бродить по болоту с фонарём, пока не "
      "найду каждый осколок до последнего.";
  folder.Write("Assets/dialog.x.yaml",
               "!DialogSettings\n_firstBranch:\n  _phrases:\n    - _text: long_line\n      _options: [Answers]\n"
               "      _answers: [{_text: long_answer}, {_text: short_answer}]");
  folder.Write("Assets/Localization/english/dialogs.csv", "long_line;Well?\nlong_answer;Glass!\nshort_answer;No\n");
  folder.Write("Assets/Localization/russian/dialogs.csv",
               Format("long_line;{0} {0}\nlong_answer;{0}\nshort_answer;Нет\n", longRussian));
  // The place is the _answers line of the dialog, where the key is used; the table that holds the
  // text is named at the end. The english answer is short, so russian alone is named, and
  // short_answer on the same line must not be.
  EXPECT_THAT(CheckFolder(folder.Path() / "Assets"),
              testing::ElementsAre("Assets/dialog.x.yaml:6: long_answer: the russian text does not fit its answer and "
                                   "would end in \"…\"; shorten it in Localization/russian/dialogs.csv"));
}

// A button's label shrinks and is then cut, and is named where the panel gives its key; a label that grows with its
// text fits whatever its length.
TEST_F(Content, AButtonOrLabelThatWouldBeCutIsNamedWithItsLanguageAndPack) {
  // The button has a fixed size and brings its own key, menu_go. A panel that uses it can reach
  // its label as /Label and put in another key.
  folder.Write("Assets/ui.wide_button.yaml",
               "!Template\nUIRect: {Size: [320, 80]}\nChildren:\n  - Name: Label\n    Label: {FontSize: 32}\n"
               "    LocalizableUIText: {_key: menu_go}");
  folder.Write("Assets/panel.x.yaml",
               "!Template\nCanvas: {}\nChildren:\n  - Name: Window\n    UIRect: {Size: [480, 0], Fit: Height}\n"
               "    VerticalLayout: {Spacing: 16}\n    Children:\n"
               "      - {Name: Go, Use: ui.wide_button}\n"
               "      - {Name: Back, Use: ui.wide_button, /Label: {LocalizableUIText: {_key: menu_back}}}\n"
               "      - {Name: Note, UIRect: {Size: [480, 0], Fit: Height}, Label: {}, LocalizableUIText: {_key: "
               "menu_note}}");
  const std::string longRussian = "Отправиться в путь через туманное болото к старому маяку на рассвете";
  folder.Write("Assets/Localization/english/ui.csv",
               Format("menu_go;Go\nmenu_back;Back\nmenu_note;{0} {0} {0}\n", "A note that wraps over many lines."));
  // In russian menu_note is twice as long as menu_back, so a check that went by length alone would
  // name it as well.
  folder.Write("Assets/Localization/russian/ui.csv",
               Format("menu_go;Вперёд\nmenu_back;{0}\nmenu_note;{0} {0}\n", longRussian));
  // One line comes out of three keys in two languages: menu_go fits in both, menu_back fits in
  // english, and the label of menu_note grows.
  EXPECT_THAT(CheckFolder(folder.Path() / "Assets"),
              testing::ElementsAre("Assets/panel.x.yaml:9: menu_back: the russian text does not fit its label and "
                                   "would end in \"…\"; shorten it in Localization/russian/ui.csv"));
}

}  // namespace

}  // namespace lk
