#include <map>
#include <set>
#include <sstream>

#include "Engine/Assets/Catalog.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Serialization/Forms.h"
#include "Scripts/Cores/Data/LocalizableSO.h"
#include "Scripts/Cores/Localization/LocalizationPack.h"
#include "Tests/Play/GameTest.h"

namespace lk {

namespace {

using Content = GameTest;
using testing::IsEmpty;

/// A value of an authored file, with the names that lead to it, such as "LocalizableUIText._key".
struct Value {
  std::string field;
  std::string text;
  std::string place;
};

void CollectValues(const Node& node, const std::string& owner, const std::string& field, const std::string& file,
                   std::vector<Value>& values) {
  if (node.type == Node::Type::Text)
    values.push_back({owner + "." + field, node.text, Format("{}:{}", file, node.line)});
  for (const Node& item : node.items) {
    const bool isEntry = node.type == Node::Type::Map;
    CollectValues(item,
                  !isEntry            ? owner
                  : node.kind.empty() ? field
                                      : node.kind,
                  isEntry ? item.key : field, file, values);
  }
}

std::vector<Value> AuthoredValues() {
  std::vector<Value> values;
  for (const auto& file : Files::ListFilesRecursively(Paths::ReadOnlyData())) {
    const std::string source = file.lexically_relative(Paths::ReadOnlyData().parent_path());
    if (file.extension() == ".yaml") CollectValues(ParseYaml(Files::Read(file), ""), "", "", source, values);
  }
  return values;
}

/// The pack that the asset of a place such as "Assets/Story/dialog.finn.yaml:3" takes its texts from; the game looks in
/// all of a language's packs, so this only says where a writer should add one.
std::string PackOf(const std::string& place) {
  const std::string guid = std::filesystem::path(place.substr(0, place.find(':'))).stem();
  const auto* packed = dynamic_cast<const ILocalizePacked*>(Catalog::Find(guid, TypeFilter::Of<ILocalizePacked>()));
  return packed ? std::string(packed->LocalizationPackName()) : "";
}

std::set<std::string> KeysOf(const std::string& language) {
  std::set<std::string> keys;
  for (const auto& pack : Files::ListFiles(Paths::ReadOnlyData() / "Localization" / language)) {
    if (pack.extension() != ".csv") continue;
    std::istringstream lines(Files::Read(pack));
    for (std::string line; std::getline(lines, line);) keys.insert(line.substr(0, line.find(';')));
  }
  return keys;
}

TEST_F(Content, EveryFileLoadsAndEveryReferenceHolds) { EXPECT_THAT(Catalog::Validate(), IsEmpty()); }

// Each file holds one slip that a writer makes, and the check gives exactly one line for it.
TEST_F(Content, EachSlipGivesOneLineWithItsPlace) {
  const std::vector<std::tuple<std::string_view, std::string_view, std::string_view>> slips = {
      {"slip.reward", "!DialogSettings\n_endActions:\n  - !ResourceAction {_resources: [{Value: 2}]}",
       "3: _resources[0]: ResourceValue: names no Resource"},
      {"slip.loot", "!LootItem\n_cost:\n  - {_count: 2}", "3: _cost[0]: ResourcePair: names no _item"},
      {"slip.tab", "!DialogSettings\n_speakers:\n\t- mira", "3: a tab, where YAML takes only spaces"},
      {"slip.emotion",
       "!DialogSettings\n_speakers: [mira]\n_firstBranch:\n  _phrases:\n"
       "    - {_speaker: mira, _options: [Emotions], _emotions: [{Character: mira, Animation: furious}]}",
       "5: Animation: the portrait of mira has no emotion \"furious\", only "},
      {"slip.speaker", "!DialogSettings\n_speakers: [mira]\n_firstBranch:\n  _phrases: [{_speaker: odile}]",
       "4: _speaker: \"odile\" is not among the dialog's _speakers"},
      {"slip.branch",
       "!DialogSettings\n_firstBranch:\n  _phrases:\n    - _options: [Answers]\n"
       "      _answers: [{_branchKey: glad}]\n_branches: [{_key: sad}]",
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
  };
  std::vector<testing::Matcher<std::string>> expected;
  for (const auto& [guid, yaml, line] : slips) {
    MountFiles({{guid, yaml}});
    expected.push_back(testing::StartsWith(Format("Assets/{}.yaml:{}", guid, line)));
  }
  EXPECT_THAT(Catalog::Validate(), testing::UnorderedElementsAreArray(expected));
}

TEST_F(Content, EveryTextTableLineHoldsOneTextInEachLanguage) {
  EXPECT_THAT(LocalizationPack::CheckTables(Paths::ReadOnlyData() / "Localization"), IsEmpty());
}

TEST_F(Content, EachSlipInATextTableGivesOneLineWithItsLanguageAndPack) {
  const std::vector<std::tuple<std::string_view, std::string_view, std::string_view>> slips = {
      {"hello;Hello\nbye;\n", "hello;Привет\nbye;Пока\n", "english/ui.csv:2: bye: the text is empty"},
      {"hello;Hello; there\n", "hello;Привет\n", "english/ui.csv:1: hello: a ';' ends the text after \"Hello\""},
      {"hello;Hello\nhello;Hi\n", "hello;Привет\n",
       "english/ui.csv:2: hello: written twice, first at "
       "Localization/english/ui.csv:1"},
      {"hello;Hello\nbye;Bye\n", "hello;Привет\n", "english/ui.csv:2: bye: missing from Localization/russian/ui.csv"},
      {"hello;Hello\n\tbye Bye\n", "hello;Привет\n", "english/ui.csv:2: no ';' after the key"},
  };
  for (const auto& [english, russian, line] : slips) {
    folder.Write("Localization/english/ui.csv", english);
    folder.Write("Localization/russian/ui.csv", russian);
    EXPECT_THAT(LocalizationPack::CheckTables(folder.Path() / "Localization"),
                testing::ElementsAre(Format("Localization/{}", line)));
  }
}

// Text keys are plain strings, so a field is taken to hold them when some file gives it a known key.
TEST_F(Content, EveryTextKeyInTheDataExists) {
  const std::set<std::string> keys = KeysOf("english");
  const std::vector<Value> values = AuthoredValues();
  std::set<std::string> textFields;
  for (const Value& value : values) {
    if (keys.contains(value.text) && !Catalog::Contains(value.text)) textFields.insert(value.field);
  }
  ASSERT_THAT(textFields, testing::Contains("LocalizableUIText._key"));

  for (const auto& [field, text, place] : values) {
    const bool isWrittenLikeAKey = text.find('_') != std::string::npos &&
                                   text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
    const bool isIdentifier = Catalog::Contains(text) || field.ends_with("uid") || field.ends_with("._key") ||
                              field.ends_with("Branch") || field.ends_with("branchKey");
    const bool isKey = !text.empty() && (textFields.contains(field) || (isWrittenLikeAKey && !isIdentifier));
    EXPECT_TRUE(!isKey || keys.contains(text))
        << place << ": " << field << ": no text '" << text << "' in Localization/english/" << PackOf(place);
  }
}

}  // namespace

}  // namespace lk
