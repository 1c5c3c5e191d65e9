/*
 * Plays one fixture scene of interface controls with posted pointer, touch and key input and
 * checks what a control takes and what it leaves for others. SetUp loads the scene anew for each
 * test and hangs a counter on Ring, so rings tells how many clicks got through, by pointer or by
 * key. TriggersAction asks the opposite: whether a key was left over for the game's actions.
 */
#include "Engine/Core/Utf8.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Input/ScreenKeyboard.h"
#include "Engine/Platform/Application.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Play/PlayTest.h"
#include "Tests/Support/AllocationCounter.h"

namespace lk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

class Controls : public PlayTest {
 protected:
  void SetUp() override {
    Start("fixture.controls");
    Button& ring = Get<Button>("Ring");
    ring.OnClick.Add(&ring, [this] { ++rings; });
  }

  static std::string Selected() { return Selectable::Current() ? Selectable::Current()->Owner().Name() : ""; }
  Canvas& Cover() { return *Find("Screen")->Find("Cover")->GetComponent<Canvas>(); }

  // Tells whether a key still reaches a game action or was used up by the interface. The action is
  // updated by hand and read before KeyUp, while the key is held. The interface gets the press
  // too, so asking about Enter may ring a selected Ring.
  bool TriggersAction(Key key) {
    InputAction action({key});
    action.Enable();
    KeyDown(key);
    Input::UpdateActions();
    const bool isTriggered = action.IsInProgress();
    KeyUp(key);
    return isTriggered;
  }

  int rings = 0;
};

TEST_F(Controls, WorkAndFitInEveryShapeOfWindow) {
  for (const Vec2Int size : {Vec2Int{1280, 720}, {1920, 1080}, {1024, 768}}) {
    Resize(size.x, size.y);
    Click("Ring");
    Click("Light the lamp");
    Screenshot(Format("controls-{}x{}", size.x, size.y));
  }
  // One click per size gives 3, and the toggle goes on, off, on. Another size in the list would
  // change both expectations.
  EXPECT_EQ(rings, 3);
  EXPECT_TRUE(Get<Toggle>("Lamp").IsOn());
}

TEST_F(Controls, AButtonTakesLeftClicksAndTapsThatEndOnIt) {
  const Vec2 point = *Target("Ring").ReachablePoint(true);
  RightClick("Ring");
  Drag("Ring", "Title");
  EXPECT_EQ(rings, 0);

  // Both pairs are posted before Frames, so press and release arrive together, and the click and
  // the tap must still count one each.
  Input::Post(MouseButtonEvent{PointerButton::Left, true, point});
  Input::Post(MouseButtonEvent{PointerButton::Left, false, point});
  Input::Post(TouchEvent{7, TouchPhase::Began, point});
  Input::Post(TouchEvent{7, TouchPhase::Ended, point});
  Frames();
  EXPECT_EQ(rings, 2) << "a click and a tap within one frame";
}

TEST_F(Controls, WhatIsCoveredOrDisabledTakesNeitherPointerNorKeys) {
  EXPECT_THAT(Clickables(), AllOf(Contains(EndsWith("/Ring")), Not(Contains(EndsWith("/Locked")))));
  const Vec2 point = *Target("Ring").ReachablePoint(true);
  // Select goes straight to the button and Click takes a bare point, so both are tried without the
  // driver first finding Ring reachable.
  const auto tryAll = [&] {
    Get<Button>("Ring").Select();
    Press(Key::Enter);
    Click(point);
    EXPECT_FALSE(CanClick("Ring"));
  };

  Cover().SetComponentEnabled(true);
  tryAll();
  EXPECT_THAT(Clickables(), IsEmpty());
  EXPECT_THROW(WaitUntilClickable("Ring", 3), std::runtime_error);
  Cover().SetComponentEnabled(false);

  // The group's two switches are tried apart, and either one alone must stop the keys as well as
  // the pointer.
  CanvasGroup& group = Get<CanvasGroup>("Window");
  group.SetInteractable(false);
  tryAll();
  group.SetInteractable(true);
  group.SetBlocksRaycasts(false);
  tryAll();
  EXPECT_EQ(rings, 0);

  group.SetBlocksRaycasts(true);
  Click("Ring");
  // The click brings rings to 1 and leaves Ring selected, so the Enter sent by TriggersAction
  // makes it 2.
  EXPECT_FALSE(TriggersAction(Key::Enter)) << "the button used the key";
  EXPECT_EQ(rings, 2);
}

TEST_F(Controls, TheInterfaceStaysPutWhenTheCameraMoves) {
  const Vec2 before = *Target("Ring").ReachablePoint(true);
  Camera::Main()->Owner().SetPosition({40, -7});
  Camera::Main()->SetOrthographicSize(12);
  Click(before);
  EXPECT_EQ(rings, 1);
  // Ring's world position, seen through the moved and zoomed camera, must land on the old screen
  // point: the interface follows the camera to stay still on screen.
  EXPECT_LT(Distance(Camera::Main()->WorldToScreen(Find("Ring")->Position()), before), 0.1F);
}

TEST_F(Controls, ASliderFollowsPointerKeysAndRange) {
  Slider& slider = Get<Slider>("Volume");
  std::vector<float> values;
  slider.OnValueChanged.Add(&slider, [&](float value) { values.push_back(value); });
  Click(slider.ScreenPointOf(70));
  Press(Key::Left);
  slider.SetRange(0, 50);
  // The click sets 70, Left steps down by 5 to 65, and the new range cuts that to its upper end,
  // 50, which is reported like any other change.
  EXPECT_THAT(values, ElementsAre(70, 65, 50));
  Drag("Knob", Vec2{1, 1});
  EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Controls, ADropdownIsChosenFromByPointerOrKeysAndFoldsOtherwise) {
  Dropdown& dropdown = Get<Dropdown>("Language");
  std::vector<int> chosen;
  dropdown.OnValueChanged.Add(&dropdown, [&](int index) { chosen.push_back(index); });
  const Vec2 ring = *Target("Ring").ReachablePoint(true);

  Click("Language");
  Hover("Русский");
  Screenshot("controls-dropdown");
  Click("Русский");
  EXPECT_EQ(TextOf("Language"), "Русский");
  for (const Key key : {Key::Enter, Key::Down, Key::Down, Key::Enter}) Press(key);

  Click("Language");
  EXPECT_FALSE(TriggersAction(Key::Escape)) << "it must not close the panel too";
  EXPECT_FALSE(dropdown.IsOpen());
  Click("Language");
  // The point lies on Ring, yet the click is spent on folding the list: rings is still 0 at the
  // end.
  Click(ring);
  EXPECT_FALSE(dropdown.IsOpen());
  Click("Language");
  Get<Canvas>("Screen").SetComponentEnabled(false);
  Frames();
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_THAT(chosen, ElementsAre(1, 2));
  EXPECT_EQ(rings, 0);
}

TEST_F(Controls, AnInputFieldEditsByCharacterAndKeepsItsCaretInSight) {
  InputField& field = Get<InputField>("Name");
  Click("Your name");
  Type("Мирра");
  // Left and Backspace take the second р and leave Мира. Backspace at the start does nothing, and
  // Delete takes the М, so the next text goes before ира.
  for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete}) Press(key);
  Type("<b>К");
  EXPECT_EQ(TextOf("Name"), "<b>Кира");
  EXPECT_FALSE(TriggersAction(Key::J));

  Press(Key::End);
  const auto drawn = [] { return Application::Current().LastDrawList().Vertices().size(); };
  const size_t drawnBefore = drawn();
  // The line break and the invalid byte are dropped. The text so far counts 7 characters, tag
  // included, so 33 of the 100 letters reach the limit of 40.
  Type("\n\xFF" + std::string(100, 'W'));
  EXPECT_EQ(field.Text(), "<b>Кира" + std::string(33, 'W'));
  EXPECT_TRUE(field.Rectangle().WorldBounds().Contains(Find("Caret")->Position()));
  EXPECT_GT(drawn(), drawnBefore) << "text that has slid along is still drawn";
  Screenshot("controls-typing");

  std::string submitted;
  field.OnSubmitted.Add(&field, [&](const std::string& text) { submitted = text; });
  Press(Key::Enter);
  Type("late");
  EXPECT_EQ(submitted, field.Text());
  EXPECT_TRUE(TriggersAction(Key::J));
}

TEST_F(Controls, AnInputFieldMovesDeletesAndCountsByCluster) {
  const std::string flag = "\U0001F1FA\U0001F1F8";
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
  const std::string accented = "e\u0301";
  const std::string thai = "\u0E01\u0E33";
  InputField& field = Get<InputField>("Name");
  Click("Your name");
  Type(flag + family + accented + thai);
  Press(Key::Left);
  Press(Key::Left);
  // The caret counts code points while the keys step by cluster: after the flag and the family it
  // stands at 2 + 5 = 7.
  EXPECT_EQ(field.Caret(), 7U);
  Press(Key::Backspace);
  EXPECT_EQ(field.Text(), flag + "\u00E9" + thai) << "a letter typed with its accent is kept composed";
  for (const Key key : {Key::Home, Key::Right, Key::Delete}) Press(key);
  EXPECT_EQ(field.Text(), flag + thai);
  Press(Key::Right);
  EXPECT_EQ(field.Caret(), 4U);
  const Label& line = Get<Label>("Name/Text");
  const Rect flagBox = line.Layout().Characters()[0].Box;
  Click(line.Rectangle().LocalToScreen({flagBox.min.x + flagBox.Width() * 0.8F, flagBox.Center().y}));
  EXPECT_EQ(field.Caret(), 2U) << "a click on a flag's right half goes after it";

  field.SetText(std::string(38, 'a'));
  Press(Key::End);
  // 38 letters, the flag and the family make 40 clusters, though 45 code points, so the last flag
  // finds no room.
  Type(flag + family + flag);
  EXPECT_EQ(field.Text(), std::string(38, 'a') + flag + family) << "the limit is 40 characters";

  // Pasted marks join the letter before the caret, which keeps only as many as a character may have.
  field.SetText("ab");
  for (const Key key : {Key::Home, Key::Right}) Press(key);
  std::string marks;
  for (int count = 0; count < 20; ++count) marks += "\u0301";
  Type(marks);
  // The first letter with its marks fills kLongestCharacter and the b adds one. Marks beyond that
  // are dropped, not passed on to the b.
  EXPECT_EQ(Utf8::Length(field.Text()), InputField::kLongestCharacter + 1);
  EXPECT_EQ(field.Caret(), InputField::kLongestCharacter) << "the caret stays before the letter after it";
}

TEST_F(Controls, APhoneHasAScreenKeyboard) {
  EXPECT_FALSE(ScreenKeyboard::IsSupported());
  Input::SetPlatform(RunningPlatform::Phone);
  ASSERT_TRUE(ScreenKeyboard::IsSupported());
  const ScreenKeyboard keyboard;
  Type("Брэм\U0001F1FA\U0001F1F8");
  Press(Key::Backspace);
  Press(Key::Backspace);
  EXPECT_EQ(keyboard.Text(), "Брэ") << "a flag goes at one stroke";
}

TEST_F(Controls, AScrollViewClipsAndMovesByWheelDragBarAndKeys) {
  ScrollView& list = Get<ScrollView>("Log");
  EXPECT_FALSE(CanClick("Day10"));
  Wheel("Day2", -50);
  EXPECT_EQ(list.VerticalPosition(), 0);
  EXPECT_TRUE(CanClick("Day10"));
  EXPECT_FALSE(CanClick("Day1"));

  Swipe("Day5", "Day10");
  EXPECT_EQ(list.VerticalPosition(), 1);
  Drag("Log/Thumb", "Onward");
  EXPECT_EQ(list.VerticalPosition(), 0);

  Click("Day1");
  // Nine steps lead from Day1 to Day10, and the selection must draw the list along with it.
  for (int step = 0; step < 9; ++step) Press(Key::Down);
  EXPECT_EQ(Selected(), "Day10");
  EXPECT_TRUE(CanClick("Day10"));

  Get<ScrollView>("Hand").SetHorizontalPosition(1);
  Frames();
  EXPECT_TRUE(CanClick("Beacon"));
  for (const char* day : {"Day1", "Day2", "Day3", "Day4", "Day5"}) Find(day)->SetActive(false);
  Frames();
  EXPECT_TRUE(CanClick("Day6"));
  EXPECT_FALSE(IsShown("Log/Bar"));
}

TEST_F(Controls, ArrowKeysWalkTheUsableControls) {
  std::vector<std::string> visited;
  for (const Key key : {Key::Down, Key::Down, Key::Down, Key::Up}) {
    Press(key);
    visited.push_back(Selected());
  }
  EXPECT_THAT(visited, ElementsAre("Lamp", "Volume", "Language", "Volume"));

  auto& ring = Get<Selectable>("Ring");
  auto& locked = Get<Selectable>("Locked");
  ring.SetNavigation({.mode = Navigation::Mode::Explicit, .up = locked, .down = locked});
  locked.SetNavigation({.mode = Navigation::Mode::Explicit, .up = locked, .down = Get<Selectable>("Lamp")});
  ring.Select();
  // Both links of Ring lead to Locked, which cannot be selected, so the search goes on from there.
  // Its up link is itself, where the search must end and leave Ring selected; its down link leads
  // on to Lamp.
  Press(Key::Up);
  EXPECT_EQ(Selected(), "Ring");
  Press(Key::Down);
  EXPECT_EQ(Selected(), "Lamp");
}

TEST_F(Controls, ALabelShrinksToFitAndIsReportedWhenItCannot) {
  Label& label = Get<Label>("Day3/Label");
  EXPECT_LT(label.Layout().Style().FontSize, label.FontSize());
  EXPECT_THAT(OverflowingLabels(), IsEmpty());
  label.SetText(label.Text() + label.Text() + label.Text());
  EXPECT_EQ(label.Layout().Style().FontSize, Label::kSmallestFontSize);
  EXPECT_THAT(OverflowingLabels(), ElementsAre(testing::HasSubstr("Day3/Label")));
}

TEST_F(Controls, AWarmFrameAllocatesNothing) {
  Click("Name");
  Type("Mira");
  Hover("Day2");
  Seconds(1.5F);
  // Made only after the field has focus and 1.5 seconds have passed, so that what is allocated
  // once is not counted.
  const AllocationCounter allocations;
  Seconds(1.5F);
  EXPECT_EQ(allocations.Count(), 0U);
}

}  // namespace
}  // namespace lk
