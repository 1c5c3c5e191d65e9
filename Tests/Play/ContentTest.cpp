#include <map>
#include <set>
#include <sstream>

#include "Engine/Assets/Catalog.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Serialization/Forms.h"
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
    if (file.extension() == ".yaml") CollectValues(ParseYaml(Files::Read(file), ""), "", "", file.filename(), values);
  }
  return values;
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
       "3: ResourceValue: names no Resource"},
      {"slip.loot", "!LootItem\n_cost:\n  - {_count: 2}", "3: ResourcePair: names no _item"},
      {"slip.tab", "!DialogSettings\n_speakers:\n\t- mira", "3: a tab, where YAML takes only spaces"},
      {"slip.kind", "!DialogSettings\n_endActions: [!IsTaskState {}]",
       "2: IsTaskState does not go where IDialogAction is expected, only AddCharacter, "},
  };
  std::vector<testing::Matcher<std::string>> expected;
  for (const auto& [guid, yaml, line] : slips) {
    MountFiles({{guid, yaml}});
    expected.push_back(testing::StartsWith(Format("Assets/{}.yaml:{}", guid, line)));
  }
  EXPECT_THAT(Catalog::Validate(), testing::UnorderedElementsAreArray(expected));
}

TEST_F(Content, BothLanguagesHaveTheSameKeys) {
  std::vector<std::string> untranslated;
  std::ranges::set_symmetric_difference(KeysOf("english"), KeysOf("russian"), std::back_inserter(untranslated));
  EXPECT_THAT(untranslated, IsEmpty());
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
    EXPECT_TRUE(!isKey || keys.contains(text)) << place << ": " << field << " has no text '" << text << "'";
  }
}

}  // namespace

}  // namespace lk
