/*
 * Reports texts in authored files that look like text keys but are unknown to the English
 * language. CollectValues flattens each file into values named by owner and field, and
 * CheckTextKeys goes over them twice. It first learns which fields hold known keys, and only then
 * judges the values, since a later file may show what a field holds.
 */
#include <set>

#include "Engine/Core/Format.h"
#include "Engine/Core/Spelling.h"
#include "Scripts/Cores/Check/Content.h"
#include "Scripts/Cores/Check/ContentCheck.h"

namespace lk::ContentCheck {
namespace {

/// A value of an authored file, with the names that lead to it, such as "LocalizableUIText._key".
struct Value {
  std::string field;
  std::string text;
  std::string place;
};

void CollectValues(const Node& node, const std::string& owner, const std::string& field, const std::string& place,
                   std::vector<Value>& values) {
  if (node.type == Node::Type::Text) {
    values.push_back({owner + "." + field, node.text, Format("{}:{}", place, node.line)});
  }
  for (const Node& item : node.items) {
    const bool isEntry = node.type == Node::Type::Map;
    // The owner is the map's kind, or the map's own field if it has no kind: _text in a plain map
    // under _title becomes "_title._text". List items keep the names of their list.
    CollectValues(item,
                  !isEntry            ? owner
                  : node.kind.empty() ? field
                                      : node.kind,
                  isEntry ? item.key : field, place, values);
  }
}

// Text keys are plain strings, so a field is taken to hold them when some file gives it a known key.
void CheckTextKeys(const Content& content, Slips& slips) {
  const Language* english = content.English();
  if (!english) return;
  std::set<std::string> keys;
  for (const TextLine& line : english->lines) keys.insert(line.key);
  std::vector<Value> values;
  for (const Catalog::Source& source : content.sources) CollectValues(source.root, "", "", source.place, values);
  std::set<std::string> textFields;
  for (const Value& value : values) {
    // A text that also names a catalog entry proves nothing about its field.
    if (keys.contains(value.text) && !Catalog::Contains(value.text)) textFields.insert(value.field);
  }
  const std::vector<std::string> known(keys.begin(), keys.end());
  for (const auto& [field, text, place] : values) {
    // By this rule "quest_intro" is written like a key, while "Quest_intro" and "intro" are not.
    const bool isWrittenLikeAKey = text.find('_') != std::string::npos &&
                                   text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
    const bool isIdentifier = Catalog::Contains(text) || field.ends_with("uid") || field.ends_with("._key") ||
                              field.ends_with("Branch") || field.ends_with("branchKey");
    // A learned field counts even where its name suggests an identifier; the exclusions only limit
    // the guess by spelling.
    const bool isKey = !text.empty() && (textFields.contains(field) || (isWrittenLikeAKey && !isIdentifier));
    if (!isKey || keys.contains(text)) continue;
    slips.push_back(Format("{}: {}: no text '{}' in Localization/{}/{}{}", place, field.substr(field.rfind('.') + 1),
                           text, english->name, PackOf(place), DidYouMean(text, known)));
  }
}

const Listed kListed(&CheckTextKeys);

}  // namespace
}  // namespace lk::ContentCheck
