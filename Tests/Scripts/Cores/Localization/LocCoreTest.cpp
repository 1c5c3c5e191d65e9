/*
 * Checks the choice of language, the fallbacks of a text lookup and the labels that are bound to a
 * key. Two small tables are written and mounted in the constructor, so they are there before Start
 * builds the root. Tests then switch the language through the settings and read the result from
 * Text or from the labels themselves.
 */
#include "Engine/Text/WorldLabel.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocCoreSpecialWords.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Localization/LocalizableText.h"
#include "Tests/Support/ServicesTest.h"

namespace lk {
namespace {

class LocCoreTest : public ServicesTest {
 protected:
  LocCoreTest() {
    // The tables differ where the tests need it: the Russian one lacks "lamp" and "word_night",
    // and its text for "ok" equals the key.
    folder.Write("Texts/text.english.lines", "fog;Fog\nmoor;Moor\nlamp;Lamp\nok;Fine\nword_night;Night\n");
    folder.Write("Texts/text.russian.lines", "fog;Туман\nmoor;Пустошь\nok;ok\n");
    Catalog::Mount(folder.Path() / "Texts");
  }

  std::string Text(std::string_view key) const { return LocShortcuts::GetLoc(root, key); }
};

TEST_F(LocCoreTest, TheFirstRunTakesTheSystemsLanguageIfItIsOffered) {
  for (const auto& [locale, language] : {std::pair("ru_RU.UTF-8", "russian"), std::pair("ja_JP", "english")}) {
    // The variable is set before Start, which picks the language. Japanese has no table here, so
    // that round ends on English.
    setenv("LANGUAGE", locale, 1);
    Start();
    EXPECT_EQ(Settings().Localization(), language);
  }
  EXPECT_EQ(Text(LocShortcuts::GetSpecialWords(root)->GetDayPartKey(PartOfDay::Night)), "Night");
}

TEST_F(LocCoreTest, AMissingTextFallsBackOnEnglishAndThenOnItsKey) {
  Start();
  Settings().SetLocalization("russian");
  // An unknown language is refused and Russian stays, as the text for "fog" shows.
  Settings().SetLocalization("klingon");
  // The number is how many lookups failed and were logged. "lamp" is missing in Russian only, so
  // 1; "Fog" is in neither table, as keys are case-sensitive, so 2 and the key itself comes back.
  // "ok" has a text equal to its key, which counts as untranslated and gives the English one
  // without a warning. An empty key gives an empty text.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"fog", "Туман", 0}, {"lamp", "Lamp", 1}, {"ok", "Fine", 0}, {"Fog", "Fog", 2}, {"", "", 0}};
  for (const auto& [key, text, warnings] : cases) {
    EXPECT_EQ(Text(key), text);
    EXPECT_EQ(log.Take("Not have localization for key "), warnings) << key;
  }
}

TEST_F(LocCoreTest, BoundLabelsFollowTheLanguageWithTheirLastKey) {
  Start();
  const auto label = [] { return SceneObject::Create("Label")->AddComponent<WorldLabel>(); };
  const Ref<WorldLabel> rebound = label(), released = label(), destroyed = label();
  for (const auto& each : {rebound, released, destroyed}) LocShortcuts::SubscribeLoc(each, "fog", root);
  // A second binding replaces the first, so this label must follow "moor" and not "fog".
  LocShortcuts::SubscribeLoc(rebound, "moor", root);
  LocShortcuts::UnsubscribeLoc(released, root);
  destroyed->Owner().Destroy();
  // A frame has to pass for the destruction to take effect; the language change below must then
  // cope with a label that is gone.
  RunFrames();

  Settings().SetLocalization("russian");
  EXPECT_EQ(rebound->Text(), "Пустошь");
  EXPECT_EQ(released->Text(), "Fog");
  LocShortcuts::SubscribeLoc(released, "nothing", root);
  EXPECT_EQ(log.Take("click for use nothing source"), 1);
}

TEST_F(LocCoreTest, APooledLabelBindsWhenShownEvenUnderALaterRoot) {
  // The row starts inactive, so its key is bound at SetActive and not at Instantiate.
  MountFiles({{"row", "!Template\nActive: false\nLabel: {}\nLocalizableUIText: {_key: fog}"}});
  Start();
  const Ref<Label> label = Instantiate(Catalog::Load<Label>("row"));
  label->Owner().SetActive(true);
  EXPECT_EQ(label->Text(), "Fog");

  label->Owner().SetActive(false);
  // The root is replaced while the label is hidden. When shown again it must bind to the new root,
  // or the change to Russian would not reach it.
  Start();
  label->Owner().SetActive(true);
  Settings().SetLocalization("russian");
  EXPECT_EQ(label->Text(), "Туман");
}

TEST_F(LocCoreTest, ALocationsLabelIsBoundOnlyWhileItsPartsAreEnabled) {
  MountFiles(
      {{"sign",
        "!Template\nLocalizableLocationText: {_text: Board, _key: moor}\nChildren: [{Name: Board, WorldLabel: {}}]"}});
  Start();
  const Ref<SceneObject> sign = Instantiate(Catalog::Load<SceneObject>("sign"));
  StandInOrigin<LocationRoot> location;
  location.Holder().Collect(*sign);
  // Enabling binds the label and writes "Moor". Disabling releases it, so the later change of
  // language leaves that text standing.
  location.Holder().Enable();
  location.Holder().Disable();
  Settings().SetLocalization("russian");
  EXPECT_EQ(sign->GetComponentInChildren<WorldLabel>()->Text(), "Moor");
}

}  // namespace
}  // namespace lk
