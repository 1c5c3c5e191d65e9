/*
 * Walks through the interactable scenes as a player would: reading, choosing, saving midway,
 * replaying from the gallery and meeting faulty data. The tests start from the menu, a preset or a
 * launch scene, play a scene by its asset name and then look at the screen, the save and the log.
 * Small fixture scenes pay a coin when their actions run, so the coin count tells how often that
 * happened. The last test drives a scene's animators directly, without a session.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Memory/MemoryCore.h"
#include "Scripts/Cores/Settings/GameSettings.h"
#include "Scripts/Framework/Tags/ScriptableTag.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"
#include "Scripts/InteractableScenes/View/ComicsAnimator.h"
#include "Scripts/InteractableScenes/View/FullscreenDialog.h"
#include "Scripts/UI/Credits/VersionEndPanel.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"
#include "Scripts/UI/InteractableScenes/InteractableScenePanel.h"
#include "Scripts/UI/InteractableScenes/InteractableVariant.h"
#include "Scripts/UI/Memory/MemoryPanel.h"
#include "Scripts/UI/Shared/InputTextPanel.h"
#include "Tests/Play/Match3Solver.h"
#include "Tests/Play/PuzzleSolvers.h"
#include "Tests/Play/WorldTest.h"

namespace lk {

namespace {

class InteractableScenes : public WorldTest {
 protected:
  static bool IsRemembered(const std::string& memory) { return App()->GetPart<MemoryCore>()->IsMemoryOpen(memory); }

  // Needs the main menu on screen. The first slot of the gallery is taken by position, so it
  // depends on the order of the slots.
  void OpenKeepersMemories() {
    Click("MainMenuPanel/Memories");
    WaitForPanel<MemoryPanel>();
    Screenshot("scene.gallery.people");
    Click(Find("MemoryPanel/Slots")->Child(0).Find("Tile"));
  }

  // Being in the scene comes before the curtain is gone, so both are awaited before the menu is
  // expected to be hidden.
  void Replay(const std::string& nameKey) {
    Click(Loc(nameKey));
    WaitUntil(IsInScene, "the replay");
    WaitUntilGone("Fader/Curtain");
    EXPECT_FALSE(IsShown("MainMenuPanel/NewGame"));
  }
};

// Follows one scene from its first line to its final actions, with a restart in the middle to show
// that its progress is saved.
TEST_F(InteractableScenes, TheLampIsLitByItsChoicesAcrossASave) {
  Launch("scene");
  WaitFor(Loc("scene_first_1"));
  Seconds(0.5F);
  Screenshot("scene.bubble");
  ReadTo("scene_first_polish");
  for (const char* choice : {"scene_first_strike", "scene_first_polish"}) {
    // The text is only part of a choice, so the whole variant around it is measured against the
    // middle of the camera's view.
    const Rect box = UIRect::Of(Find(Loc(choice))->GetComponentInParent<InteractableVariant>()->Owner()).WorldBounds();
    EXPECT_NEAR(box.Center().x, Camera::MainView().World.Center().x, 0.01F) << choice << " stands off the middle";
  }
  Screenshot("scene.first_choices");
  SetLanguage("russian");
  Resize(1024, 768);
  Screenshot("scene.first_choices.russian.1024x768");
  Resize(1280, 720);
  SetLanguage("english");
  Choose("scene_first_polish");
  // Mira's arm is compared with its own resting angle: from a rest of 10 degrees, it would have to
  // pass 55 within 0.4 seconds.
  const float rest = Find("ScenePanel/Mira/Arm")->LocalRotation();
  Seconds(0.4F);
  EXPECT_GT(Find("ScenePanel/Mira/Arm")->LocalRotation(), rest + 45);
  ReadTo("scene_first_admire");
  // A choice once taken is no longer offered, while the other one stays.
  EXPECT_FALSE(IsShown(Loc("scene_first_polish")));
  Screenshot("scene.choices");
  SetLanguage("russian");
  Screenshot("scene.choices.russian");
  SetLanguage("english");
  Click("ScenePanel/HideAll");
  EXPECT_FALSE(IsShown(Loc("scene_first_strike")));
  // The choices have to be shown again, or the next one could not be taken.
  Click("ScenePanel/ShowAll");

  Choose("scene_first_strike");
  Seconds(0.7F);
  EXPECT_GT(Find("ScenePanel/Keeper/Arm")->LocalRotation(), 45);
  Solvers::WinArrows(*this, *Ui());
  ReadTo("scene_first_name");
  Screenshot("scene.lit");

  // The scene is taken up again at the choice of the name, not from its beginning.
  RestartAndContinue();
  ReadTo("scene_first_name");
  Settle();
  // Space, which moves the scene on, takes the highlighted choice as Enter does: the first.
  Press(Key::Space);
  WaitForPanel<InputTextPanel>();
  // Closing the panel without a name must bring it up again, hence the second wait.
  Ui()->Close<InputTextPanel>();
  WaitForPanel<InputTextPanel>();
  Type("Sunny");
  Press(Key::Enter);
  WaitFor(Target::Containing("Sunny. "));

  Choose("scene_first_look");
  ReadUntil([] { return !IsInScene(); });
  WaitForPanel<VersionEndPanel>();
  // The tag is set in the save only if the actions of the scene have run.
  EXPECT_EQ(Save()->Tags().GetTagValue(Asset<ScriptableTag>("tag.lamp_lit")), 1);
}

TEST_F(InteractableScenes, ASeenSceneIsReplayedFromTheGalleryWithoutAGame) {
  StartFrom("preset.sandbox");
  SetLanguage("russian");
  PlayScene("scene.old_light");
  // In play the scene shows question marks where the replay further down shows the name of
  // `odile`.
  WaitFor("?????");
  Seconds(4);
  Screenshot("scene.text.russian");
  Choose("scene_old_ask_dark");
  Choose("scene_old_promise");
  ReadUntil([] { return !IsInScene(); });
  Settle();

  RestartToMenu();
  SetLanguage("russian");
  OpenKeepersMemories();
  Screenshot("scene.gallery.memories");
  // Only what has been seen can be opened: the other memory and the second page stay out of reach.
  EXPECT_FALSE(CanClick(Loc("memory_first_light")));
  EXPECT_FALSE(CanClick("MemoryPanel/Page2"));
  Replay("memory_old_light");
  WaitFor(Asset<CharacterSettings>("odile")->GetName(*Game()));
  Press(Key::Escape);
  Frames(2);
  EXPECT_FALSE(IsInScene());
  EXPECT_TRUE(CanClick(Loc("memory_old_light")));

  // With the setting on, a replay starts and returns to the gallery with no key pressed.
  App()->Settings()->SetCensored(true);
  Click(Loc("memory_old_light"));
  WaitUntil(IsInScene, "the replay");
  WaitUntilClickable(Loc("memory_old_light"));
  // The first step back leaves the memories for the people, the second leaves the gallery for the
  // menu.
  Click("MemoryPanel/Back");
  Click("MemoryPanel/Back");
  WaitUntilClickable("MainMenuPanel/NewGame");
}

TEST_F(InteractableScenes, AMemoryGoesWithoutTheArrowGameAndTheGamesOwnFinalActions) {
  StartToMenu();
  // The memory is opened by hand, as no game has been played that could have shown it.
  App()->GetPart<MemoryCore>()->OnItemOpen("memory.first_light");
  OpenKeepersMemories();
  Replay("memory_first_light");
  // In the full scene the arrow game comes after this choice; here the next choice is taken
  // without it.
  Choose("scene_first_strike");
  Choose("scene_first_look");
  ReadUntil([] { return !IsInScene(); });
  WaitUntilClickable(Loc("memory_first_light"));
  EXPECT_FALSE(Ui()->IsOpened<VersionEndPanel>());
}

TEST_F(InteractableScenes, TheCensoredSettingSkipsToTheFinalActions) {
  StartFrom("preset.sandbox");
  App()->Settings()->SetCensored(true);
  PlayScene("dialog.vault_blocked");
  WaitForPanel<DialogPanel>();
  // The scene is started over an open dialog. Its stage stays empty, and both end without input,
  // yet the memory is still recorded.
  PlayScene("scene.old_light");
  EXPECT_EQ(Find("ScenePanel/Stage")->ChildCount(), 0);
  WaitUntil([] { return !Ui()->IsAnyOpen(); }, "the scene and the dialog to end");
  Settle();
  EXPECT_TRUE(IsRemembered("memory.old_light"));
}

TEST_F(InteractableScenes, BrokenDataEndsTheSceneAndLiftsTheFader) {
  StartFrom("preset.sandbox");
  PlayScene("fixture.scene.broken");
  // Take gives the number of matching log entries, so each fault must be reported exactly once.
  EXPECT_EQ(log.Take("Duplicate interactable state. Guid: only, Name: twin"), 1);
  Click("ErrorPanel/Close");
  WaitUntilClickable(Loc("scene_first_strike"));
  EXPECT_FALSE(CanClick(Loc("scene_first_polish"))) << "its condition fails";
  Click(Loc("scene_first_strike"));
  // Its next scene has no view.
  WaitUntil([] { return !IsInScene(); }, "both scenes to end");
  Settle();
  EXPECT_EQ(log.Take("has null transition in scene: fixture.scene.broken"), 1);
  EXPECT_EQ(log.Take("has no state 'nowhere'"), 1);
  EXPECT_EQ(log.Take("has no view"), 1);
  // The preset holds 50 coins, so 51 means that the paying action ran once in spite of the faults.
  EXPECT_EQ(Held("resource.coin"), 51);
}

// Uses the same faulty scene, but a choice that leads to another scene's first line; the coin is
// still paid once.
TEST_F(InteractableScenes, AHandOverPlaysTheNewSceneInPlaceOfTheNextOne) {
  StartFrom("preset.sandbox");
  PlayScene("fixture.scene.broken");
  log.Take("Duplicate");
  Click("ErrorPanel/Close");
  Click(Loc("scene_first_look"));
  WaitFor(Loc("scene_first_1"));
  Settle();
  EXPECT_EQ(Held("resource.coin"), 51);
}

TEST_F(InteractableScenes, AClickIsDroppedJustAfterAStepIsReachedAndClosingCancelsTheRest) {
  StartFrom("preset.sandbox");
  PlayScene("fixture.scene.clicks");
  // This press comes right after the step is reached and must have no effect; 0.3 seconds later
  // the same key pays the coin.
  Press(Key::Enter);
  Seconds(0.3F);
  EXPECT_EQ(Held("resource.coin"), 50);
  Press(Key::Enter);
  Frames(2);
  EXPECT_EQ(Held("resource.coin"), 51);
  Ui()->CloseAll();
  // Two seconds leave time for any remaining step to pay, which it must not do once the panels are
  // closed.
  Seconds(2);
  EXPECT_EQ(Held("resource.coin"), 51);
}

TEST_F(InteractableScenes, ASceneThatClosesWithoutTheFaderFadesItselfAndGoesOnAtOnce) {
  StartFrom("preset.sandbox");
  PlayScene("fixture.scene.quiet");
  WaitUntil(IsInScene);
  // The group belongs to the panel, which stays open from one scene to the next, so one reference
  // serves for both.
  const CanvasGroup& group = *Ui()->GetPart<InteractableScenePanel>()->Owner().GetComponent<CanvasGroup>();
  Seconds(0.5F);
  Press(Key::Enter);
  float lowest = 1;
  bool curtain = false;
  // Both values are gathered frame by frame, because the fade is over by the end and a curtain
  // shown for a single frame would otherwise be missed.
  for (int frame = 0; frame < 15; ++frame) {
    Frames();
    lowest = std::min(lowest, group.Alpha());
    curtain = curtain || IsShown("Fader/Curtain");
  }
  EXPECT_GT(lowest, 0) << "halfway through its fade";
  EXPECT_LT(lowest, 1);
  Seconds(0.3F);
  EXPECT_FALSE(curtain || IsShown("Fader/Curtain"));
  EXPECT_EQ(Held("resource.coin"), 51);
  EXPECT_TRUE(IsInScene()) << "the next scene";
  EXPECT_EQ(group.Alpha(), 1);
  Seconds(0.5F);
  Press(Key::Enter);
  Frames(2);
  EXPECT_EQ(Held("resource.coin"), 52);
}

TEST_F(InteractableScenes, FramesAndComicsReportTheirEnd) {
  StartToMenu();
  const Ref<FullscreenDialog> view = Instantiate(*Template<FullscreenDialog>("view.first_light"), Ui()->Owner());
  // The sprite is looked up on each call, as the animation swaps it: `flame.2` after 0.5 seconds
  // and `flame.1` once done at 0.8.
  const auto sprite = [&] { return view->Owner().Find("Flame/Main")->GetComponent<Image>()->GetSprite().Guid(); };
  const Task<> catching = view->PlayAnimationAsync({{.AnimatorName = "flame", .AnimationName = "catch"}}, {});
  Seconds(0.5F);
  EXPECT_EQ(sprite(), "flame.2");
  EXPECT_FALSE(catching.IsDone());
  Seconds(0.3F);
  EXPECT_EQ(sprite(), "flame.1");
  EXPECT_TRUE(catching.IsDone());
  // This animation reports its end at once, so whoever awaits it is not held up.
  EXPECT_TRUE(view->PlayAnimationAsync({{.AnimatorName = "flame", .AnimationName = "burn"}}, {}).IsDone());

  const Ref<ComicsAnimator> comics = view->Owner().Find("Over")->GetComponent<ComicsAnimator>();
  const auto alpha = [&](int frame) { return comics->Owner().Child(frame).GetComponent<Image>()->Alpha(); };
  comics->Play("comic.lamp_glow");
  comics->SetForcedAnimation("comic.dawn_of_light");
  // An alpha is at most 1, so a sum of 2 means that both frames are fully shown, without any time
  // having passed.
  EXPECT_EQ(alpha(0) + alpha(1), 2);
  comics->SetForcedAnimation("comic.lamp_glow_hide");
  EXPECT_EQ(alpha(0), 0);
  comics->SetForcedAnimation("HideAll");
  // Unlike the two before it, this one takes time to hide the frames, so its end is not reported
  // at once.
  EXPECT_FALSE(comics->IsEnd());
  Seconds(1.1F);
  EXPECT_EQ(alpha(1), 0);
}

}  // namespace

}  // namespace lk
