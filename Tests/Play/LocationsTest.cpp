/*
 * Plays through the game's places with clicks, hovers and keys, and checks what is shown, what can
 * be clicked and what outlives a load, a restart or a new process. A test starts from a preset or
 * launches straight into the vault, then walks through doors or jumps with GoTo. Story tasks, the
 * part of day and saved records are partly set through the game's own parts, so that the scene's
 * reaction to them is what gets tested. Dialogs, panels and camera moves take several frames, so
 * the checks on them come after a wait.
 */
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Format.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Serializer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Days/DaysCore.h"
#include "Scripts/Cores/Days/PartOfDay.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/Framework/Tags/ScriptableTag.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"
#include "Scripts/GameSystems/CharsCore/CharacterState.h"
#include "Scripts/GameSystems/CharsCore/CharacterStorySettings.h"
#include "Scripts/GameSystems/CharsCore/CharactersCore.h"
#include "Scripts/GameSystems/StorySystem/Story.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"
#include "Scripts/GameSystems/StorySystem/StoryStage.h"
#include "Scripts/GameSystems/StorySystem/StoryTask.h"
#include "Scripts/GameSystems/Vault/BuildingSettings.h"
#include "Scripts/GameSystems/Vault/VaultCore.h"
#include "Scripts/Location/CharacterMarks.h"
#include "Scripts/Location/LocationButton.h"
#include "Scripts/Location/Npc.h"
#include "Scripts/Location/RndIdleAnimation.h"
#include "Scripts/Location/RootSaveState.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"
#include "Scripts/UI/Journal/JournalPanel.h"
#include "Scripts/UI/Vault/BuildingsPanel.h"
#include "Tests/Play/WorldTest.h"

namespace lk {

namespace {

class Locations : public WorldTest {
 protected:
  // Picks the blueprint by its localized name, so the key must belong to the language in use, and
  // then the slot. The build button has to be clickable, which it is not outside the vault.
  void Build(const std::string& nameKey, const std::string& slot) {
    Click("MainHUD/Build");
    WaitForPanel<BuildingsPanel>();
    Click(Loc(nameKey));
    Click(slot + "/Pick");
    Frames(2);
  }

  static Ref<StoryCore> Stories() { return Game()->GetPart<StoryCore>(); }
  static float Zoom() { return App()->GetPart<CameraController>()->OrthoSize(); }
};

TEST_F(Locations, EveryDoorLeadsWhereItSaysAndTheDayChangesTheirLook) {
  StartFrom("preset.sandbox");
  const float vane = Find("Vane")->LocalRotation();
  Seconds(0.5F);
  // The remainder folds the difference into -180 to 180, so a turn past the full circle still
  // compares well: from 10 to 345 degrees the difference is 335, which becomes -25.
  EXPECT_NEAR(std::remainder(Find("Vane")->LocalRotation() - vane, 360.0F), -25, 1) << "the vane turns in the wind";
  Hover("Woodpile");
  WaitFor(Loc("place_woodpile"));
  Seconds(0.5F);
  Screenshot("world.yard");
  WalkThrough("ToRoom", "location.room");
  Seconds(1);
  Screenshot("world.room");
  WalkThrough("ToYard", "location.yard");
  WalkThrough("ToVault", "location.vault");
  WalkThrough("ReturnButton", "location.yard");
  WalkThrough("ToMoor", "location.moor");
  Screenshot("world.moor");
  EXPECT_EQ(Find("Root")->GetComponentsInChildren<CharacterMark>().size(), 3U);

  // The part of day changes while the yard is not the open location, so the checks below cover a
  // yard that is entered in the evening. The bench later covers a change that happens in view.
  Game()->GetPart<DaysCore>()->SetPartOfDay(PartOfDay::Evening);
  WalkThrough("ToYard", "location.yard");
  EXPECT_EQ(Get<SpriteRenderer>("Sky").GetSprite().Guid(), "sky.evening");
  EXPECT_FALSE(IsShown("Fireflies"));
  EXPECT_TRUE(IsShown("Crow"));
  Screenshot("world.yard.evening");

  // The bench lets night fall, which the keeper remarks on only once.
  Save()->Tags().ChangeTagValue(Asset<ScriptableTag>("tag.lamp_lit"), 1);
  Click("Bench");
  ReadUntil([] { return IsShown("Fireflies"); });
  ReadDialog();
  Settle();
  EXPECT_FALSE(IsShown("Crow"));
  Screenshot("world.yard.night");
  RestartAndContinue();
  Seconds(1);
  // A remark that was not stored as made would open its dialog again after the restart.
  EXPECT_FALSE(Ui()->IsAnyOpen());
}

TEST_F(Locations, ACharacterTalksWhenClickedAndStepsAsideMeanwhile) {
  StartFrom("preset.new_game");
  const auto icon = [this] { return Get<SpriteRenderer>("Odile/Icon").GetSprite().Guid(); };
  Frames(10);
  EXPECT_EQ(icon(), "world.news");
  RndIdleAnimation& idle = Get<RndIdleAnimation>("Odile");
  idle.DisablePart();
  // A chance of 100 takes the luck out of the idle animation, so that two frames are enough to see
  // it. The part is off while its field changes and starts again with the new value.
  Serializer::FromJsonOver(R"({"_chance": 100})", idle);
  idle.EnablePart();
  Frames(2);
  EXPECT_EQ(Get<Animator>("Odile/Figure").CurrentState().NameHash, Animator::HashOf("wave")) << "a sure chance";

  Click("Odile/View");
  WaitForPanel<DialogPanel>();
  // The figure's clickable view goes away while the dialog is open and comes back once the panels
  // are closed, so both waits are needed to see her step aside and return.
  WaitUntilGone("Root/Odile/View");
  Ui()->CloseAll();
  WaitUntilClickable("Root/Odile/View");
  Frames(10);
  EXPECT_EQ(icon(), "world.talk") << "her news is heard";

  // The moor marks only those who have something new to say.
  GoTo("location.moor");
  std::vector<std::string> withNews;
  for (const auto& mark : Find("Root")->GetComponentsInChildren<CharacterMark>()) {
    // A mark is in the scene whether or not its character has news; the enabled state of its News
    // picture tells them apart, and the sprite of its Face tells whose mark it is. Odile was heard
    // above, so she is not among those expected.
    const auto picture = [&](const char* part) { return mark->Owner().Find(part)->GetComponent<SpriteRenderer>(); };
    if (picture("News")->IsComponentEnabled()) withNews.push_back(picture("Face")->GetSprite().Guid());
  }
  EXPECT_THAT(withNews, testing::UnorderedElementsAre("mark.mira", "mark.bram"));
}

TEST_F(Locations, TheVaultIsBlockedUntilTheStoryClearsIt) {
  StartFrom("preset.sandbox");
  Stories()->StoryBegin(Asset<Story>("story.light"));
  GoTo("location.yard");
  EXPECT_TRUE(CanClick("Rubble"));
  EXPECT_FALSE(IsShown("ToVault"));
}

TEST_F(Locations, WhatWasUsedAndBuiltIsAsItWasLeftInANewProcess) {
  // The test runs twice. The first process skips this branch, plays the part below and ends by
  // starting the second, which checks here what was saved and returns before it could play that
  // part again.
  if (TakeOverFromFirstProcess()) {
    StartToMenu();
    Click("MainMenuPanel/Continue");
    Settle();
    EXPECT_EQ(Where(), "location.vault");
    EXPECT_FALSE(Ui()->IsAnyOpen()) << "the trigger fired again";
    EXPECT_EQ(Held("resource.oil"), 55);
    EXPECT_TRUE(IsShown("WestSlot/Workshop"));
    EXPECT_TRUE(IsShown("EastSlot/OilPress"));
    EXPECT_FALSE(IsShown("Jar"));
    // The workshop and the oil press were built in the first process, so the archive must be the
    // one blueprint left.
    EXPECT_EQ(Game()->GetPart<VaultCore>()->Blueprints(), std::vector{Asset<BuildingSettings>("building.archive")});
    GoTo("location.room");
    EXPECT_FALSE(IsShown("Tin"));
    return;
  }

  StartFrom("preset.sandbox");
  WalkThrough("ToRoom", "location.room");
  Click("Tin");
  ReadDialog();
  EXPECT_EQ(Held("resource.coin"), 55);

  const Asset<StoryTask> task("task.workshop");
  // The task has to run before the vault is entered, as its dialog is expected on arrival.
  // Entering the vault again must then open nothing.
  Stories()->StartTask(task);
  Game()->GetPart<LocationManager>()->Swap("location.vault");
  ReadDialog();
  GoTo("location.vault");
  EXPECT_FALSE(Ui()->IsAnyOpen()) << "the trigger fired twice";

  Build("building_workshop", "WestSlot");
  ReadDialog();
  EXPECT_EQ(Stories()->GetTaskStage(task), StoryStage::Success);
  Build("building_oil_press", "EastSlot");
  Screenshot("world.vault");
  // The jar takes no click in the view of the whole vault. It can be taken after a look into the
  // room, once the camera has had a second to arrive.
  EXPECT_FALSE(CanClick("Jar"));
  Click("OilPress/Look");
  Seconds(1);
  Screenshot("world.vault.room");
  Click("Jar");
  ReadDialog();
  EXPECT_EQ(Held("resource.oil"), 55);
  Click("LeaveRoom");
  // The save is made in the vault after the close-up is left, so the second process must find
  // itself in the vault with no panel open.
  Game()->AutoSave();
  RunAgainInANewProcess();
}

TEST_F(Locations, TheCancelKeyStepsBackInTheVaultBeforeItOpensTheMenu) {
  Launch("vault");
  Settle();
  for (const std::string language : {"russian", "english"}) {
    SetLanguage(language);
    Click("MainHUD/Build");
    WaitForPanel<BuildingsPanel>();
    Screenshot("world.blueprints." + language);
    Click(Loc("building_archive"));
    Hover("MiddleSlot/Pick");
    Screenshot("world.slots");
    // Here the key gives up the choice of a slot: the slot marks go, nothing is built and the menu
    // stays closed. The archive's blueprint is therefore still there for the next language and for
    // the build after the loop.
    Press(Key::Escape);
    EXPECT_FALSE(IsShown("MiddleSlot/Pick"));
    EXPECT_FALSE(Ui()->IsAnyOpen());
  }

  Build("building_archive", "MiddleSlot");
  Click("Archive/Look");
  Seconds(1);
  // The zoom is the camera's orthographic size, so a smaller number is a closer look: below 3
  // inside a room, 5.4 for the whole vault.
  EXPECT_LT(Zoom(), 3);
  Press(Key::Escape);
  Seconds(1);
  EXPECT_FLOAT_EQ(Zoom(), 5.4F);
  EXPECT_FALSE(Ui()->IsAnyOpen());

  // This time the vault is left straight from the close-up, without stepping back first. The yard
  // must not inherit the close zoom or the button that leaves a room.
  Click("Archive/Look");
  WalkThrough("ReturnButton", "location.yard");
  EXPECT_FALSE(IsShown("LeaveRoom"));
  EXPECT_FLOAT_EQ(Zoom(), 5.4F);
  EXPECT_FALSE(CanClick("MainHUD/Build"));
}

TEST_F(Locations, ALookIntoARoomIsCentredInsideTheVaultAndComesBackToItOnSlowFramesToo) {
  Launch("vault");
  Settle();
  Build("building_archive", "EastSlot");
  Build("building_oil_press", "WestSlot");
  const Ref<CameraController> camera = App()->GetPart<CameraController>();
  const auto view = [&] { return camera->GetCamera()->View().World; };
  const Rect whole = view();
  const Rect cellar = Find("Cellar")->GetComponent<SpriteRenderer>()->WorldBounds();
  // Compares the four edges one by one, so a view that has the right size but has slid sideways
  // fails as well.
  const auto expectNear = [](Rect a, Rect b, const char* what) {
    for (const auto [x, y] : {std::pair{a.min.x, b.min.x}, {a.min.y, b.min.y}, {a.max.x, b.max.x}, {a.max.y, b.max.y}})
      EXPECT_NEAR(x, y, 1e-3F) << what;
  };
  for (const std::string room : {"Archive", "OilPress"}) {
    SCOPED_TRACE(room);
    Click(room + "/Look");
    Seconds(1);
    const Rect closeUp = view();
    EXPECT_LT(closeUp.Width(), whole.Width() * 0.6F);
    EXPECT_NEAR(closeUp.Center().x, Find(room)->Position().x, 1e-3F) << "the room is in the middle of the view";
    // A rectangle equals its intersection with another only if it lies wholly inside it. A
    // close-up from 2 to 6 in a cellar from 0 to 10 stays 2 to 6, while one from 8 to 12 would be
    // cut to 8 to 10 and fail.
    expectNear(closeUp.Intersection(cellar), closeUp, "the close-up shows nothing past the cellar's picture");
    EXPECT_EQ(Find(room + "/Railing")->GetComponent<SpriteRenderer>()->Alpha(), 1) << "the railing stays in front";
    Screenshot("world.vault.close_up." + room);

    Click("LeaveRoom");
    // The frames of a slow machine overshoot the end of the move.
    for (int frame = 0; frame < 3; ++frame) camera->Tick(0.2F);
    expectNear(view(), whole, "back to the whole vault");
  }
}

TEST_F(Locations, ADamagedRecordLeavesOnlyItsOwnObjectAsAuthored) {
  Launch("vault");
  Settle();
  RootSaveState state;
  // Five bare bytes stand in for the damaged record, while the chest's record is a proper one.
  // Exactly one error may be logged: the plans stay clickable as authored, and the chest still
  // takes its stored state and is hidden.
  state.SetData("plans", Bytes(5));
  state.SetData("chest", SaveUtility::Serialize(LocationButtonData{.WasShot = true}));
  Game()->GetPart<LocationManager>()->ActiveLocation()->LoadData(SaveUtility::Serialize(state)).Forget();
  EXPECT_EQ(log.Take("DataError"), 1);
  EXPECT_TRUE(CanClick("Plans"));
  EXPECT_FALSE(IsShown("Chest"));
}

TEST_F(Locations, TheJournalShowsOpenTasksFirstAndWhatPeopleRemember) {
  StartFrom("preset.sandbox");
  EXPECT_FALSE(Get<Image>("OpenJournal/News").IsComponentEnabled());
  Stories()->StoryBegin(Asset<Story>("story.light"));
  Stories()->CompleteTask(Asset<StoryTask>("task.arrive"));
  Stories()->StartTask(Asset<StoryTask>("task.rest"));
  EXPECT_TRUE(Get<Image>("OpenJournal/News").IsComponentEnabled());
  QuickSave();
  QuickLoad();
  EXPECT_TRUE(Get<Image>("OpenJournal/News").IsComponentEnabled()) << "the news outlive a load";
  const Asset<CharacterSettings> mira("mira");
  const CharsCore::RememberItem& memory = mira->InnerConflict()->Increase().at(0);
  const Ref<CharacterState> state = Game()->GetPart<CharactersCore>()->AddCharacter(mira);
  // The first memory is one that the character's settings know, the second is not. The people page
  // must list the known one alone, which gives one child and a balance of 1.
  state->Remember(memory.Guid, 1);
  state->Remember("long forgotten", 0);

  for (const std::string language : {"english", "russian"}) {
    SetLanguage(language);
    Press(Key::J);
    WaitForPanel<JournalPanel>();
    const Ref<SceneObject> tasks = Find("JournalPanel/Tasks/Content");
    // The open task comes first and a finished one last, so the two ends of the list are enough to
    // check the order.
    EXPECT_EQ(TextOf(tasks->Child(0)), FormatText(Loc("journal_await"), Asset<StoryTask>("task.rest")->Days()));
    EXPECT_TRUE(tasks->Child(tasks->ChildCount() - 1).Find("Done")->IsActive());
    Screenshot("world.journal.quests." + language);

    Click("ShowPeople");
    EXPECT_TRUE(IsShown(Loc(memory.TextKey)));
    EXPECT_EQ(Find("Remembered/Content")->ChildCount(), 1);
    EXPECT_FALSE(IsShown("NoRemembered"));
    EXPECT_EQ(Get<Slider>("Balance").Value(), 1);
    // Showing the people page marks the character's new memories as seen.
    EXPECT_FALSE(state->IsHaveNew());
    Screenshot("world.journal.people." + language);
    Click("JournalPanel/Close");
    WaitUntilGone("JournalPanel/Book");
  }

  // The loop opened the journal with its key; here the button does it. The save that follows is
  // made after the reading, so the load must bring back a journal without news.
  Click("OpenJournal");
  WaitForPanel<JournalPanel>();
  Click("JournalPanel/Close");
  WaitUntilGone("JournalPanel/Book");
  QuickSave();
  QuickLoad();
  EXPECT_FALSE(Get<Image>("OpenJournal/News").IsComponentEnabled()) << "nor does the reading of them";
}

TEST_F(Locations, APersonWhoRemembersNothingYetSaysSoInTheJournal) {
  StartFrom("preset.sandbox");
  // The character is added without any memory, so the list has to be empty and the placeholder
  // line shown in its stead.
  Game()->GetPart<CharactersCore>()->AddCharacter(Asset<CharacterSettings>("mira"));
  Press(Key::J);
  WaitForPanel<JournalPanel>();
  Click("ShowPeople");
  WaitFor("NoRemembered");
  EXPECT_EQ(TextOf("NoRemembered"), Loc("journal_no_line"));
  EXPECT_EQ(Find("Remembered/Content")->ChildCount(), 0);
}

}  // namespace

}  // namespace lk
