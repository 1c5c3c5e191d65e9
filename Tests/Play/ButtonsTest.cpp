/*
 * Drives the fixture's buttons and word rows through simulated pointer, touch and key input, then
 * checks submit counts, colours, states and row order. Tests usually attach the shared counter
 * through the listening helper, act, and compare the running total, so an expected count includes
 * earlier steps of the same test. GoogleTest builds a new fixture object per test, which restarts
 * that total at zero.
 */
#include "Engine/UI/Image.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Tests/Play/PanelFixtures.h"

namespace lk {
namespace {

using testing::ElementsAre;

class Buttons : public PanelFixture, public virtual Object {
 protected:
  DecorationButton& Listen(const char* name) {
    auto& button = Get<DecorationButton>(name);
    button.AddListener(this, &Buttons::Count);
    return button;
  }
  void Count() { ++submits; }

  // Reads the rows from the hierarchy below the parent, not from a view's own list, so it reveals
  // child order and rows a view has let go of.
  static std::vector<std::string> WordsIn(const UIRect& parent) {
    std::vector<std::string> words;
    for (const auto& row : parent.Owner().GetComponentsInChildren<WordRow>()) words.push_back(row->Item());
    return words;
  }

  int submits = 0;
};

TEST_F(Buttons, APressButtonSubmitsOncePerClickTapOrEnter) {
  // Registers the same object and method twice; the total of 3 after a click, Enter and a tap
  // shows that the pair counts once per submit.
  Listen("Press");
  DecorationButton& button = Listen("Press");
  MouseDown("Press");
  EXPECT_EQ(submits, 0);
  EXPECT_NE(button.Tint(), Palette::kWhite);
  MouseUp();
  EXPECT_EQ(button.Tint(), Palette::kWhite);
  Press(Key::Enter);
  Tap("Press");
  EXPECT_EQ(submits, 3);

  button.RemoveAllListeners();
  // This listener destroys the button during its own submit, and the counter added after it must
  // still run, taking the total from 3 to 4.
  button.AddListener(this, [&] { button.Owner().Destroy(); });
  Listen("Press");
  Click("Press");
  EXPECT_EQ(submits, 4);
}

TEST_F(Buttons, AHoldSubmitsOnceAfterItsTimeAndNotWhenLetGoEarly) {
  Listen("Hold");
  desk->rows.AddItems(std::array{"Lamp oil", "Фитиль"}, [](Ref<WordRow>) {});
  desk->rows.View()[1]->SetSelected(true);
  const Image& progress = Get<Image>("Progress");
  MouseDown("Hold");
  Seconds(0.3F);
  EXPECT_NEAR(progress.FillAmount(), 0.65F, 0.1F);
  Screenshot("buttons");
  MouseUp();
  EXPECT_EQ(progress.FillAmount(), 0);
  Seconds(1);
  EXPECT_EQ(submits, 0);

  // Holding well past the required time still gives a single submit.
  Hold("Hold", 2);
  EXPECT_EQ(submits, 1);
  // Enter goes through the timed hold too: the total stays 1 right after the key and reaches 2
  // once 0.6 seconds pass.
  Press(Key::Enter);
  EXPECT_EQ(submits, 1);
  Seconds(0.6F);
  EXPECT_EQ(submits, 2);
}

TEST_F(Buttons, AHoldStopsWhenItsButtonCanNoLongerSubmit) {
  DecorationButton& button = Listen("Hold");
  MouseDown("Hold");
  button.SetInteractable(false);
  Seconds(1);
  // Ends the first press before the button is enabled again, so the closing case starts from a new
  // press.
  MouseUp();
  button.SetInteractable(true);
  MouseDown("Hold");
  desk->Close();
  Seconds(1);
  EXPECT_EQ(submits, 0);
}

TEST_F(Buttons, ASelectButtonSubmitsOnHoverArrowAndEnter) {
  Listen("Select");
  const Image& mark = Get<Image>("Mark");
  Click("Select");
  // Hovering on the way to the click already submits, and the click adds nothing; Down and Enter
  // later bring 1 to 3.
  EXPECT_EQ(submits, 1);
  EXPECT_TRUE(mark.IsLive());
  EXPECT_EQ(mark.GetSprite().Guid(), "ui.check");
  EXPECT_EQ(mark.GetColor(), Palette::kGood);
  Hover("Hold");
  EXPECT_FALSE(mark.IsLive());
  Press(Key::Down);
  Press(Key::Enter);
  EXPECT_EQ(submits, 3);
}

TEST_F(Buttons, AButtonThatIsNotSubmittableIsSelectedButRefuses) {
  DecorationButton& button = Listen("Refusing");
  Click("Refusing");
  Press(Key::Enter);
  EXPECT_EQ(button.CurrentState(), DecorationState::Selected);
  EXPECT_EQ(submits, 0);
  button.SetSubmittable(true);
  Click("Refusing");
  EXPECT_EQ(submits, 1);
}

TEST_F(Buttons, DisabledOutranksPressedWhichOutranksSelected) {
  auto& button = Get<DecorationButton>("Press");
  const auto look = [&] { return button.Owner().GetComponentInChildren<Label>()->GetColor(); };
  std::vector<DecorationState> states;
  button.OnStateChangeEvent.Add(this, [&](DecorationState state) { states.push_back(state); });
  Hover("Press");
  EXPECT_EQ(look(), Palette::kLantern);
  EXPECT_THAT(states, ElementsAre(DecorationState::Highlighted, DecorationState::Selected));
  button.SetPressedState(true);
  // Moves the pointer away so the pressed colour has to come from the pressed flag, not from
  // hover.
  Hover("Hold");
  EXPECT_EQ(look(), Palette::kGood);
  button.SetInteractable(false);
  EXPECT_EQ(look(), Palette::kMuted);
  button.SetComponentEnabled(false);
  EXPECT_EQ(look(), Palette::kText);
  EXPECT_FALSE(button.IsPressedState());
}

TEST_F(Buttons, ListRowsReportClicksAndComeBackFromThePoolFresh) {
  std::vector<std::string> picked;
  const auto pick = [&](Ref<WordRow> row) {
    picked.push_back(row->Item());
    row->SetSelected(true);
    row->SetInteractable(false);
  };
  const auto first = desk->rows.AddItem("oil", pick);
  Click("oil");
  EXPECT_TRUE(first->IsSelected());
  desk->rows.Clear();

  // The cleared row is handed out again, without its selection; a null callback leaves it unable
  // to submit.
  EXPECT_EQ(desk->rows.AddItem("mute", nullptr), first);
  EXPECT_FALSE(first->IsSelected());
  EXPECT_FALSE(first->Owner().GetComponent<DecorationButton>()->IsCanSubmit());
  first->Fill("wick", pick);
  // The earlier pick made this row non-interactable, so a second recorded word proves that reuse
  // lifted that as well.
  Click("wick");
  EXPECT_THAT(picked, ElementsAre("oil", "wick"));
}

TEST_F(Buttons, AReversedViewShowsTheNewestAndTheGreatestFirst) {
  PoolableItemView<WordRow> view(desk->rows.Parent(), Template<WordRow>("fixture.row"), true);
  for (const char* word : {"b", "c", "a", "d"}) view.AddItem()->Fill(word, nullptr);
  EXPECT_THAT(WordsIn(*view.Parent()), ElementsAre("d", "a", "c", "b"));
  view.Sort();
  EXPECT_THAT(WordsIn(*view.Parent()), ElementsAre("d", "c", "b", "a"));

  // Index 0 is the last child in a reversed view, here "a" from d, c, b, a.
  const auto kept = view[0];
  // Passing false drops "a" from the view but leaves it under the parent. The repeated call no
  // longer finds it and changes nothing, three items remain, so index 3 yields an empty reference,
  // and Clear leaves "a" behind.
  view.RemoveItem(kept, false);
  view.RemoveItem(kept, true);
  EXPECT_FALSE(view[3]);
  view.Clear();
  EXPECT_THAT(WordsIn(*view.Parent()), ElementsAre("a"));
}

}  // namespace
}  // namespace lk
