/*
 * Checks what the player sees of a character: the name, the notice and the dress. The tests mount
 * small YAML files or use assets that are already there, act through the NarrativeTest fixture,
 * and then read the screen, a condition or a component. Game() gives the session whose save, parts
 * and owner object they work on.
 */
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Text/RichText.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocalizableText.h"
#include "Scripts/Cores/Messages/NotificationCore.h"
#include "Scripts/GameSystems/CharsCore/RememberGameNotification.h"
#include "Scripts/UI/Dialogs/DressView.h"
#include "Tests/Play/NarrativeTest.h"

namespace lk {
namespace {

using Characters = NarrativeTest;

TEST_F(Characters, AStrangerWhoSpeaksInASceneIsMetButNotYetNamed) {
  MountFiles({{"meeting",
               "!InteractableSceneSettings {_view: view.old_light, _startTransitions: "
               "[!TextTransitionItem {_transitionPhrases: [{_character: nobody, _text: Good evening}]}]}"}});
  ASSERT_FALSE(Met("nobody"));
  Do("!StartGameScene {_dialog: meeting}");
  // The question marks stand in for the name, so waiting for them lets the scene begin before the
  // condition below is read.
  WaitFor("?????");
  EXPECT_TRUE(Holds("!IsKnowCharacter {_character: nobody}"));
}

// The plate, the journal, the squad and the memories all show the name that the character gives.
TEST_F(Characters, ATypedNameIsSetApartAndKeepsToWhatAFieldTakes) {
  // U+2069 would close the isolate around the name early and U+202E would reverse the text after
  // it, so both are dropped; X<b> stays, as plain text and not as markup.
  Save()->AddSpecialWord("[hero_name]", "Ann\u2069\u202EX<b>");
  EXPECT_EQ(Asset<CharacterSettings>("keeper")->GetName(*Game()), RichText::Escaped("\u2068AnnX<b>\u2069"));
}

TEST_F(Characters, ANoticeNamesWhoWillRemember) {
  int clicks = 0;
  Game()->GetPart<NotificationCore>()->PushNotification(
      std::make_shared<RememberGameNotification>(Asset<CharacterSettings>("bram"), [&] { ++clicks; }));
  Click("Bram will remember this");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Characters, AnUnknownDressFallsBackToTheDefault) {
  MountFiles({{"figure", R"(!Template
DressView:
  _renderer: Body
  _fade: Shade
  _default: {_sprite: mark.bram, _fade: avatar.bram}
  _variants: [{_name: overalls, _sprite: mark.mira, _fade: avatar.mira}]
Children: [{Name: Body, SpriteRenderer: {}}, {Name: Shade, SpriteRenderer: {}}])"}});
  const Ref<DressView> figure = Instantiate(*Template<DressView>("figure"));
  const auto wear = [&](const char* dress) {
    figure->SetDress(dress);
    Texts pictures;
    for (const auto& layer : figure->Owner().GetComponentsInChildren<SpriteRenderer>())
      pictures.push_back(layer->GetSprite().Guid());
    return pictures;
  };
  EXPECT_EQ(wear("overalls"), (Texts{"mark.mira", "avatar.mira"}));
  // The figure still wears the overalls here, so the fallback has to replace both layers.
  EXPECT_EQ(wear("gown"), (Texts{"mark.bram", "avatar.bram"}));
}

TEST_F(Characters, ANameOnALabelOfTheSessionFollowsTheLanguageAfterALoad) {
  MountFiles({{"plate", "!Template {Label: {}, LocalizableGameCoreText: {_key: character_bram}}"}});
  const auto plate = Instantiate(*Template<LocalizableGameCoreText>("plate"), Game()->Owner());
  Game()->Add(plate);
  const Ref<Label> label = plate->Owner().GetComponent<Label>();
  EXPECT_EQ(label->Text(), "Bram");
  QuickSave();
  QuickLoad();
  // The label is the one made before the load, so it must still follow the session afterwards.
  SetLanguage("russian");
  EXPECT_EQ(label->Text(), Loc("character_bram"));
}

}  // namespace
}  // namespace lk
