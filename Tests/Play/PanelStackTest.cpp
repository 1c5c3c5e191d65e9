/*
 * Checks the panel stack of UIRoot: when panels are made, which one ticks and takes the close key,
 * what closing reports, and how the stack recovers from errors. The PanelPages test starts the
 * scene itself, because it watches the first frames, while PanelStack tests begin with the desk
 * open. A closed panel goes on hiding for a moment, so many checks depend on whether time has
 * passed since the close.
 */
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Cores/Input/InputCoreShortcuts.h"
#include "Tests/Play/PanelFixtures.h"

namespace lk {
namespace {

using PanelStack = PanelFixture;
using testing::ElementsAre;

using PanelPages = PlayTest;

TEST_F(PanelPages, APanelIsMadeWhenFirstAskedForAndTheOthersFollowInTheirOrderOneAFrame) {
  Start("fixture.panels");
  const Ref<UIRoot> ui = Get<UIRoot>("Panels");
  // Which panels are made so far, from the back of the screen to the front.
  const auto made = [&] {
    std::string kinds;
    for (const auto& child : ui->Owner().Children()) {
      kinds += child->GetComponent<DeskPanel>() ? "D" : child->GetComponent<NotePanel>() ? "N" : "C";
    }
    return kinds;
  };
  EXPECT_EQ(made(), "") << "the first picture waits for no panel";
  ui->Open<NotePanel>({.Name = "a"});
  // No frame has passed since the list was empty, so opening the note has also made the desk that
  // lies behind it. The chart is left to the next frame.
  EXPECT_EQ(made(), "DN");
  EXPECT_TRUE(ui->IsOpened<NotePanel>());
  Frames();
  EXPECT_EQ(made(), "DNC");
  int panels = 0;
  for (const Ref<PanelBase>& panel : ui->GetParts<PanelBase>()) panels += panel ? 1 : 0;
  EXPECT_EQ(panels, 3);
}

TEST_F(PanelStack, TheCloseKeyClosesOnePanelAPressAndOnlyTheTopTicks) {
  const Asset<InputItem> close("fixture.input.close");
  int pressesSeen = 0;
  // Adds 1 for each tick of the desk that sees the close key pressed, so presses used up by panels
  // above it leave the count alone.
  desk->onTick = [&] { pressesSeen += InputCoreShortcuts::IsPressedThisFrame(close, ui); };
  ui->Open<ChartPanel>();
  ui->Open<NotePanel>({.Name = "a"});
  KeyDown(Key::Escape);
  // Holding the key for half a second is still one press: the note closes, and the chart below it
  // stays.
  Seconds(0.5F);
  EXPECT_TRUE(InputCoreShortcuts::IsInProgress(close, ui));
  KeyUp(Key::Escape);
  EXPECT_FALSE(IsShown("Note"));
  EXPECT_TRUE(ui->IsOpened<ChartPanel>());
  EXPECT_EQ(desk->ticks, 0);

  Press(Key::Escape);
  EXPECT_FALSE(ui->IsOpened<ChartPanel>());
  // The press that closed the chart must not reach the desk it uncovered. Only the next one
  // counts.
  EXPECT_EQ(pressesSeen, 0);
  Press(Key::Escape);
  EXPECT_TRUE(ui->IsOpened<DeskPanel>());
  EXPECT_EQ(pressesSeen, 1);
}

TEST_F(PanelStack, TheButtonAndTheBackdropCloseAPanelWhichReportsAfterItsHide) {
  for (const Target& way : {Target("Close"), Target(Vec2{10, 10})}) {
    ui->Open<NotePanel>({.Name = "a"});
    Seconds(0.3F);
    EXPECT_FALSE(CanClick("Press"));
    Click(way);
    EXPECT_FALSE(ui->IsOpened<NotePanel>());
    // The hide is still running, so the deactivation is not in the history yet. It follows 0.3
    // seconds later.
    EXPECT_EQ(note->history, "+a");
    EXPECT_TRUE(CanClick("Press")) << "the desk below, as soon as the note starts to close";
    Seconds(0.3F);
    // Empties the history as it is read, so that the second way starts afresh.
    EXPECT_EQ(std::exchange(note->history, ""), "+a-a");
  }
}

TEST_F(PanelStack, APanelReopenedDuringItsHideOrFromItsCallbackEndsUpUsable) {
  ui->Open<NotePanel>({.Name = "a"});
  Click("Close");
  ui->Open<NotePanel>({.Name = "b", .OnClose = [&] { ui->Open<NotePanel>({.Name = "c"}); }});
  Click("Close");
  Seconds(1);
  // Reopening the note as b still reports the end of a first. Closing b then opens c from its
  // callback, and c stays open.
  EXPECT_EQ(note->history, "+a-a+b-b+c");
  EXPECT_TRUE(ui->IsOpened<NotePanel>());
  Click("Close");
  WaitUntilGone("Note");

  // The desk now reopens whenever it is closed, so CloseAll must give up with a logged error
  // instead of looping forever.
  desk->onDeactivated = [&] { ui->Open<DeskPanel>(); };
  ui->CloseAll();
  EXPECT_EQ(log.Take("Can't close all panels"), 1);
  Click("Press");
  desk->onDeactivated = nullptr;
  ui->CloseAll();
  EXPECT_FALSE(ui->IsAnyOpen() || IsShown("Press"));
}

TEST_F(PanelStack, ASlidingPanelEndsInItsPlaceHoweverOftenItIsInterrupted) {
  ui->Open<ChartPanel>();
  Frames(5);
  UIRect& chart = Get<UIRect>("Chart");
  // The chart slides up to y = 40 and is still on its way after five frames. Closed and reopened
  // in mid-slide, it must come to rest at 40 and not where it was interrupted.
  EXPECT_LT(chart.AnchoredPosition().y, 40);
  ui->Close<ChartPanel>();
  Frames(5);
  ui->Open<ChartPanel>();
  Seconds(0.5F);
  EXPECT_EQ(chart.AnchoredPosition().y, 40);
  EXPECT_EQ(Get<CanvasGroup>("Chart").Alpha(), 1);
  EXPECT_TRUE(Get<CanvasGroup>("Chart").BlocksRaycasts());
}

TEST_F(PanelStack, HiddenPanelsStayOpenAndAreSavedInScreenOrder) {
  const auto saved = [&] {
    std::vector<std::string> names;
    for (const auto& state : ui->GetSaveState()) names.push_back(state->DebugName());
    return names;
  };
  ui->SetVisible<ChartPanel>(true);
  EXPECT_FALSE(IsShown("Chart"));
  // Refused because the desk is already open.
  ui->OpenIfIsSingle<NotePanel>(NoteData{.Name = "refused"});
  ui->Open<NotePanel>(NoteData());
  // The note opened without a name returns no save state, so only the desk is listed.
  EXPECT_THAT(saved(), ElementsAre("desk"));

  ui->Open<NotePanel>({.Name = "a"});
  ui->Open<ChartPanel>();
  ui->Open<DeskPanel>();
  ui->SetVisible<DeskPanel>(false);
  EXPECT_FALSE(IsShown("Press"));
  // The desk was opened again last and so comes after the note, and being hidden does not remove
  // it. The chart is no savable page.
  EXPECT_THAT(saved(), ElementsAre("a", "desk"));
  // One plus comes from the unnamed note and one from a, with no deactivation between them.
  EXPECT_EQ(note->history, "++a");
}

TEST_F(PanelStack, ErrorsLeaveTheStackWorking) {
  struct Unlisted final : PanelWithoutData {};
  EXPECT_THROW(ui->Open<Unlisted>(), std::invalid_argument);
  // Closing a kind that the stack does not know does nothing, whereas opening it throws.
  ui->Close<Unlisted>();
  desk->onTick = [] { throw std::runtime_error("a broken tick"); };
  Frames();
  EXPECT_EQ(log.Take("a broken tick"), 1);

  EXPECT_THROW(ui->Open<NotePanel>(nullptr), EmptyReferenceError);
  desk->onTick = nullptr;
  Press(Key::Escape);
  WaitUntilGone("Note");
  Frames(2);
  EXPECT_EQ(log.Take("opened without data"), 1);

  // The note has faded out since; failing again, it must still come into sight to be left.
  EXPECT_THROW(ui->Open<NotePanel>(nullptr), EmptyReferenceError);
  WaitUntilClickable("Close");
  Screenshot("panel-failed-reopen");
  Click("Close");
  WaitUntilGone("Note");
  Frames(2);
  EXPECT_EQ(log.Take("opened without data"), 1);

  // The desk has no close button and ignores the close key: failing, it would hold the player, so it closes.
  ui->Open<NotePanel>({.Name = "a"});
  desk->onActivated = [] { throw std::runtime_error("a broken desk"); };
  EXPECT_THROW(ui->Open<DeskPanel>(), std::runtime_error);
  EXPECT_FALSE(ui->IsOpened<DeskPanel>());
  // The note beneath must take clicks again once the failed desk is gone.
  Click("Close");
  EXPECT_FALSE(ui->IsAnyOpen());
}

}  // namespace
}  // namespace lk
