/*
 * Runs the shared panels, tooltips, notices, effects and small widgets inside a started game and
 * checks what a player would see. Tests open a panel or post input, let frames or seconds pass,
 * and then compare the screen or the game's state with what is expected. Many callbacks write into
 * one string, the trail, so a single comparison shows which of them ran, in what order and how
 * often. Because panels and effects work over time, the waits between steps are part of each
 * scenario and their lengths matter.
 */
#include <set>

#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Format.h"
#include "Engine/Graphics/ParticleEmitter.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Clipboard.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Days/DaysCore.h"
#include "Scripts/Cores/Fx/FlyTextCore.h"
#include "Scripts/Cores/Fx/FlyTextItem.h"
#include "Scripts/Cores/Fx/FxCore.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Cores/Messages/NotificationCore.h"
#include "Scripts/Cores/Save/GamePreset.h"
#include "Scripts/Cores/Settings/GameSettings.h"
#include "Scripts/Cores/Tutorials/TutorialCore.h"
#include "Scripts/UI/Credits/VersionEndPanel.h"
#include "Scripts/UI/Fader/FadePanel.h"
#include "Scripts/UI/Menu/PresetSelectorPanel.h"
#include "Scripts/UI/Shared/ErrorPanel.h"
#include "Scripts/UI/Shared/InputTextPanel.h"
#include "Scripts/UI/Shared/MailPanel.h"
#include "Scripts/UI/Shared/MessagePanel.h"
#include "Scripts/UI/Tutorial/TutorialPanel.h"
#include "Tests/Play/GameTest.h"
#include "Tests/Support/FakePrograms.h"

namespace lk {

namespace {

class SharedPanels : public GameTest {
 protected:
  void SetUp() override { StartFrom("preset.sandbox"); }

  // Appends rather than assigns, so a callback that runs twice leaves its word twice. The returned
  // callback captures this and must not run after the fixture is gone.
  Callback<void()> Note(std::string word) {
    return [this, word] { trail += word; };
  }

  std::string trail;
};

// Three questions end in three ways: confirmed, dismissed by Escape and closed from outside by
// CloseAll. Confirming must not also run OnClose, and CloseAll must run neither callback, which
// leaves one "yes " and one "no ".
TEST_F(SharedPanels, AQuestionIsAnsweredExactlyOnce) {
  const auto ask = [&](std::string cancelKey) {
    Ui()->Open<MessagePanel>({.MessageKey = "ask_quit",
                              .OnSuccess = Note("yes "),
                              .SuccessTextKey = "menu_quit",
                              .OnClose = Note("no "),
                              .CloseTextKey = std::move(cancelKey)});
    WaitForPanel<MessagePanel>();
  };
  ask("apply_cancel");
  Click("MessagePanel/Confirm");
  ask("apply_cancel");
  Press(Key::Escape);
  ask("");
  Ui()->CloseAll();
  // Gives a late callback time to spoil the trail before it is compared.
  Seconds(0.5F);
  EXPECT_EQ(trail, "yes no ");
}

TEST_F(SharedPanels, TheIntroTypesAFlagOrALetterWithItsMarksAtOneStroke) {
  const std::string flag = "\U0001F1FA\U0001F1F8";
  const Ref<FadePanel> fader = FadePanelShortcuts::FadePanel(App());
  fader->Open().Forget();
  Seconds(0.5F);
  // A key without a text shows as it is.
  fader->ShowIntro({"A " + flag + " e\u0301"}).Forget();
  log.Take("Not have localization for key");
  // Code points: "A", " ", the flag's two halves, " ", "e" and its accent.
  std::set<int> shown;
  // Samples the count once a frame, because the text is typed over time and a wrong count might
  // stand for a single frame. Allowed stops are 2 for "A ", 4 after the whole flag and 5 after the
  // next space; the last letter then goes from 5 straight to 7.
  for (int frame = 0; frame < 120; ++frame) {
    shown.insert(Get<Label>("Fader/Intro").ShownCharacters());
    Frames();
  }
  EXPECT_TRUE(shown.contains(2) && shown.contains(4) && shown.contains(5));
  EXPECT_FALSE(shown.contains(3)) << "half a flag showed";
  EXPECT_FALSE(shown.contains(6)) << "an e without its accent showed";
}

TEST_F(SharedPanels, ATutorialIsPagedAndShownOncePerGame) {
  const TutorialPanelData tutorial{
      .Key = "walk", .Pages = {{"intro_1", Asset<Sprite>("menu.ending")}, {"intro_2"}}, .OnClose = Note("closed ")};
  TutorialShortcut::ShowTutor(Game(), tutorial);
  WaitForPanel<TutorialPanel>();
  EXPECT_FALSE(CanClick("TutorialPanel/Back"));
  Screenshot("shell.tutorial");
  Click("TutorialPanel/Forward");
  WaitFor(Loc("intro_2"));
  Click("TutorialPanel/Close");
  Seconds(0.5F);

  // The record of having seen the tutorial has to survive a save and a load, so the second
  // ShowTutor opens nothing.
  QuickSave();
  QuickLoad();
  TutorialShortcut::ShowTutor(Game(), tutorial);
  EXPECT_FALSE(Ui()->IsAnyOpen());
  // The panel was closed once, yet the word stands twice: ShowTutor runs OnClose even when it
  // skips a tutorial already seen, so whatever waits for the end of the tutorial still goes on.
  EXPECT_EQ(trail, "closed closed ");
  // A request by the player ignores the record and opens the panel again.
  TutorialShortcut::ShowTutorByRequest(Game(), tutorial);
  EXPECT_TRUE(Ui()->IsOpened<TutorialPanel>());
}

TEST_F(SharedPanels, ALongLetterIsPaged) {
  // The largest font makes the letter overflow one page; with a single page, Close would be there
  // at once and the next check would fail.
  App()->Settings()->SetFontSize(GameSettings::kFontSizeRange.y);
  Ui()->Open<MailPanel>({.TextKey = "letter_tobias", .OnRead = Note("read")});
  WaitForPanel<MailPanel>();
  // Close stays hidden until the last page, so the letter cannot be marked as read before it has
  // been paged through.
  EXPECT_FALSE(IsShown("MailPanel/Close"));
  while (IsShown("MailPanel/Next")) Click("MailPanel/Next");
  Click("MailPanel/Close");
  Seconds(0.5F);
  EXPECT_EQ(trail, "read");
}

TEST_F(SharedPanels, TextEntryRefusesABlankTextAndTrimsTheRest) {
  Ui()->Open<InputTextPanel>({.Header = "menu_tagline", .OnComplete = [&](std::string text) { trail += text; }});
  Click("InputTextPanel/Apply");
  // Spaces of any width, a zero-width space, Hangul fillers, a byte order mark, blank braille: nothing to see.
  for (const char* blank :
       {" \u00A0\u3000", "\u200B", "\u3164", "\uFEFF\u2068\u200D", "\u2800", "\u200B\u3164\uFEFF\u2800\u115F"}) {
    Type(blank);
    Click("InputTextPanel/Apply");
    EXPECT_EQ(trail, "") << blank;
    // Clears the field so that the next blank is tried alone and not together with the one before.
    Get<InputField>("InputTextPanel/Field").SetText({});
  }
  // The byte order mark and space in front, and the thin and zero-width spaces behind, are
  // trimmed. Enter then submits as the Apply button does.
  Type("\uFEFF Ясь\u2009\u200B");
  Screenshot("shell.text_entry");
  Press(Key::Enter);
  EXPECT_EQ(trail, "Ясь");
}

TEST_F(SharedPanels, TextEntryCountsCodePointsAsWellAsCharacters) {
  Ui()->Open<InputTextPanel>({.Header = "menu_tagline", .OnComplete = [&](std::string text) { trail += text; }});
  WaitForPanel<InputTextPanel>();
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
  std::string families;
  // A family is 5 code points, three people and two joiners, so twenty make 100, well above the
  // limit of 64.
  for (int count = 0; count < 20; ++count) families += family;
  // Marks typed one by one join the last character, which stops growing at a length that any box can hold.
  Get<InputField>("InputTextPanel/Field").SetText("a");
  for (int count = 0; count < 14; ++count) Type("\u0301");
  // The letter and its first accent are stored as one composed code point, so the loop starts at 1
  // and the expected text has kLongestCharacter code points. Fourteen typed accents could give at
  // most 14, so the constant must not exceed that for this check to hold.
  std::string marked = "\u00E1";
  for (size_t count = 1; count < InputField::kLongestCharacter; ++count) marked += "\u0301";
  EXPECT_EQ(Get<InputField>("InputTextPanel/Field").Text(), marked);
  Get<InputField>("InputTextPanel/Field").SetText({});
  Type(families);
  Press(Key::Enter);
  // Twelve families take 60 code points and a thirteenth would need 65, so it is refused whole
  // rather than cut. The size here is in bytes, 18 for a family, which makes substr end exactly
  // between two families.
  EXPECT_EQ(trail, families.substr(0, family.size() * 12)) << "64 code points hold 12 families of 5";
}

TEST_F(SharedPanels, TextEntryKeepsEveryKeyWhileThePointerCrossesTheButton) {
  Ui()->Open<InputTextPanel>({.Header = "menu_tagline", .OnComplete = [&](std::string text) { trail += text; }});
  WaitForPanel<InputTextPanel>();
  const Vec2 button = *Target("InputTextPanel/Apply").ReachablePoint(true);
  const Vec2 field = *Target("InputTextPanel/Field").ReachablePoint(false);
  Type("R");
  // Each letter lands in the same frame as the pointer's move onto or off the button.
  for (const auto& [point, letter] : {std::pair(button, "o"), std::pair(field, "b"), std::pair(button, "i")}) {
    // Both events are posted before the frame runs, so the hover change and the letter are handled
    // together. A field that lost focus on hover would drop a letter from the word.
    Input::Post(MouseMoveEvent{point});
    Input::Post(TextEvent{letter});
    Frames();
  }
  Input::Post(MouseMoveEvent{field});
  Input::Post(TextEvent{"n"});
  Frames(2);
  Press(Key::Enter);
  EXPECT_EQ(trail, "Robin");
}

TEST_F(SharedPanels, OnlyErrorsOpenTheErrorPanelWhichShowsTheLast) {
  Log::Warning("a warning");
  Frames(2);
  EXPECT_FALSE(Ui()->IsAnyOpen());
  Log::Error("first trouble");
  // An error may quote a file, whose tags are shown as they stand.
  Log::Error("second <i>trouble");
  WaitFor(Target::Containing("second <i>trouble"));
  EXPECT_THAT(Clipboard::Text(), testing::StartsWith("second <i>trouble\n"));
  // Both errors contain this word, so one call covers the two.
  log.Take("trouble");
}

TEST_F(SharedPanels, TheEndScreenIgnoresAHastyClick) {
  Ui()->Open<VersionEndPanel>({.LocKey = "intro_1"});
  Seconds(0.3F);
  EXPECT_FALSE(CanClick("VersionEndPanel/Close"));
  // The button was not clickable a moment ago, yet this click closes the panel: Click waits until
  // its target can be clicked.
  Click("VersionEndPanel/Close");
  EXPECT_FALSE(Ui()->IsAnyOpen());
}

TEST_F(SharedPanels, ThePresetSelectorReportsTheChosenPreset) {
  Ui()->Open<PresetSelectorPanel>({.OnSelect = [&](const Asset<GamePreset>& preset) { trail = preset.Guid(); }});
  Click("preset.sandbox");
  Screenshot("shell.presets");
  EXPECT_EQ(trail, "preset.sandbox");
}

TEST_F(SharedPanels, ATooltipFollowsThePointer) {
  Hover("Buttons/Map");
  WaitFor(Loc("hud_map"));
  Seconds(0.2F);
  Screenshot("shell.tooltip");
  Hover("Buttons/Menu");
  WaitFor(Loc("hud_menu"));
  // The resources show no tooltip of their own here, so moving there must take the last one away.
  Hover("Resources");
  WaitUntilGone(Loc("hud_menu"));
}

// The box of a button in the row stands above its neighbours, and the journal's mark must not hide under it.
TEST_F(SharedPanels, ATooltipOverTheButtonsLeavesTheJournalsMarkInSight) {
  // Measured once, before any tooltip is up, and compared with the box for each of the five
  // buttons.
  const Rect mark = UIRect::Of(*Find("OpenJournal/News")).WorldBounds();
  for (const char* button : {"Build", "OpenJournal", "Sleep", "Map", "Menu"}) {
    Hover(Format("Buttons/{}", button));
    Seconds(0.6F);
    EXPECT_FALSE(UIRect::Of(*Find("Tooltip/Box")).WorldBounds().Overlaps(mark)) << button;
  }
}

TEST_F(SharedPanels, NoticesComeThreeAtATimeAndGoByClickOrByTime) {
  struct Notice : GameNotification {
    std::string GetText(GameCore& /*core*/) const override { return text; }
    std::string text;
  };
  for (const char* text : {"one", "two", "three", "four"}) {
    const auto notice = std::make_shared<Notice>();
    notice->text = text;
    notice->OnClickAction = Note(text);
    Game()->GetPart<NotificationCore>()->PushNotification(notice);
  }
  Click("two");
  EXPECT_EQ(trail, "two");
  EXPECT_EQ(TextOf("Notices"), "three");
  // Right after the click "two" is gone, but "four" has not yet taken the free place.
  EXPECT_FALSE(IsShown("two") || IsShown("four"));
  Seconds(3);
  EXPECT_FALSE(IsShown("one"));
}

TEST_F(SharedPanels, RememberedNotesKeepASecondApart) {
  const Ref<FlyTextCore> texts = Game()->GetPart<FlyTextCore>();
  // Counts the live items under the core's owner, so a note still waiting for its turn is not
  // included.
  const auto shown = [&] { return texts->Owner().GetComponentsInChildren<FlyTextItem>().size(); };
  for (const char* note : {"one", "two"}) texts->PlayDialogRemembered(note, {});
  // Both notes are requested at once. At 0.9 seconds the second is still held back, at 1.1 both
  // are up, and at 4.1 both have gone.
  Seconds(0.9F);
  EXPECT_EQ(shown(), 1);
  Seconds(0.2F);
  EXPECT_EQ(shown(), 2);
  Seconds(3);
  EXPECT_EQ(shown(), 0);
}

TEST_F(SharedPanels, AnEffectEndsByItsOwnLogic) {
  // The last two templates inherit the looping emitter and the 0.5 second time from the first and
  // change only how the end is decided.
  MountFiles({{"timed", "!Template {ParticleEmitter: {Rate: 30, Loop: true}, GameVisualEffect: {_durationTime: 0.5}}"},
              {"fading", "!Template {Use: timed, GameVisualEffect: {_duration: TimerAndClear}}"},
              {"endless", "!Template {Use: timed, GameVisualEffect: {_duration: Infinity}}"}});
  const auto play = [](const char* guid) { return Catalog::Load<GameVisualEffect>(guid).PlayOnPos(*Game(), {1, 2}); };
  const std::array effects{play("timed"), play("fading"), play("endless")};
  const auto playing = [&] {
    return std::ranges::count_if(effects, [](const auto& effect) { return !effect->InPool(); });
  };
  // At 0.7 seconds "timed" has ended; by 1.7 "fading" has too, and "endless" is left. The emitters
  // loop, so none would stop by running out.
  Seconds(0.7F);
  EXPECT_EQ(playing(), 2);
  Seconds(1);
  EXPECT_EQ(playing(), 1);
  QuickSave();
  // Loading returns even the endless effect to the pool; the references held here stay usable for
  // asking.
  QuickLoad();
  EXPECT_EQ(playing(), 0);
}

TEST_F(SharedPanels, TheSmallWidgetsDoTheirJobs) {
  MountFiles({{"widgets", R"(!Template
Canvas: {Order: 1300}
Children:
  - Name: Cheat
    UIRect: {Anchor: Bottom, Size: [900, 200]}
    Image: {}
    CheatPart: {_startRect: From, _endRect: To, _resources: [{Resource: resource.coin, Value: 5}]}
    Children:
      - {Name: From, UIRect: {Anchor: Left, Size: [100, 100]}, Image: {}}
      - {Name: To, UIRect: {Anchor: Right, Size: [100, 100]}, Image: {}}
  - {Name: Site, Use: ui.button, RefButton: {_www: 'https://example.org/site'}, ButtonSound: {_clip: sfx.click}}
  - Name: Link
    UIRect: {Anchor: Left, Size: [300, 80]}
    Label: {Text: '<link="https://example.org/link">a link word</link>', Align: Center, VerticalAlign: Middle}
    LinkOpener: {}
  - Name: Back
    UIRect: {Anchor: Right, Size: [10, 80]}
    TextScaledBack: {_text: Words, _minSize: 100, _paddingX: 10}
    SizeByText: {_text: Words, _scaled: [{_transform: Twin, _extends: 20, _minSize: 100}]}
    Children:
      - {Name: Words, UIRect: {Size: [800, 80]}, Label: {Text: i, Shrink: false}}
      - {Name: Twin, UIRect: {Size: [10, 80]}}
)"}});
  const Ref<SceneObject> widgets = Instantiate(Catalog::Load<SceneObject>("widgets"), Ui()->Owner());
  Ui()->Holder().AddAllIn(*widgets);
  // The first drag runs against the direction from _startRect to _endRect and must pay nothing.
  // With 50 coins at the start, 55 means that one drag of the two gave its 5.
  Drag("Cheat/To", "Cheat/From");
  Drag("Cheat/From", "Cheat/To");
  EXPECT_EQ(Held("resource.coin"), 55);

  // Stands in for the system's opener, so the test can read the address it was given and no
  // browser starts.
  const FakePrograms programs;
  programs.Add("xdg-open");
  for (const auto& [name, address] : {std::pair("Site", "site"), std::pair("Link", "link")}) {
    Click(name);
    WaitUntil([&] { return programs.ArgumentsOf("xdg-open").find(address) != std::string::npos; }, address, 100'000);
  }

  const auto widthOf = [&](const char* name) { return UIRect::Of(*widgets->Find(name)).Width(); };
  // The single narrow letter with its padding is below _minSize, so the minimum of 100 decides the
  // width.
  EXPECT_EQ(widthOf("Back"), 100);
  const Ref<Label> words = widgets->Find("Words")->GetComponent<Label>();
  words->SetText("a good many more words");
  Frames(3);
  // The longer text outgrows the minimum: its width plus 10 of padding on both sides gives the 20.
  // The twin reaches the same width through _extends.
  EXPECT_FLOAT_EQ(widthOf("Back"), words->RenderedSize().x + 20);
  EXPECT_FLOAT_EQ(widthOf("Twin"), widthOf("Back"));
}

TEST_F(SharedPanels, ABrokenEntryDoesNotStopItsList) {
  // Implements both interfaces so that one list can be invoked as actions and tested as
  // conditions.
  struct Step : IGameAction, IGameCondition {
    void Invoke(GameCore& core) override { core.GetPart<DaysCore>()->NextDay(); }
    bool IsPass(GameCore& /*core*/) const override { return true; }
  };
  const Authored<Step> list{std::make_shared<Step>(), nullptr, std::make_shared<Step>()};
  SafeExtensions::SafeInvoke(list, *Game());
  // Two days have passed, so the step behind the null entry ran as well.
  EXPECT_EQ(Game()->GetPart<DaysCore>()->Days(), 2);
  // The null entry counts as not passed, although both real steps pass.
  EXPECT_FALSE(SafeExtensions::IsSafeAllPass(list, *Game()));
  EXPECT_TRUE(SafeExtensions::IsSafeAnyPass(list, *Game()));
  // One message comes from SafeInvoke and one from IsSafeAllPass. IsSafeAnyPass adds none, since
  // the first step already settles its answer before the null entry.
  EXPECT_EQ(log.Take("<color=#FFEB04>[catch]:</color> "), 2);
}

}  // namespace

}  // namespace lk
