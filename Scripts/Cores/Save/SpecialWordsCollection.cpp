/*
 * Looks up default words by key in a serialized list. The search runs from the front, so of two
 * entries with one key the first wins.
 */
#include "Scripts/Cores/Save/SpecialWordsCollection.h"

#include <algorithm>

#include "Engine/Serialization/Fields.h"

namespace lk {

std::vector<std::string> SpecialWordsCollection::SpecialWords() const {
  std::vector<std::string> keys;
  std::ranges::transform(_words, std::back_inserter(keys), &SpecialWord::Key);
  return keys;
}

std::string SpecialWordsCollection::GetSpecialWord(std::string_view key) const {
  const auto word = std::ranges::find(_words, key, &SpecialWord::Key);
  // A key without an entry comes back unchanged, not as an empty text.
  return word == _words.end() ? std::string(key) : word->DefaultValue;
}

void SpecialWordsCollection::Describe(Fields& fields) { fields("_words", _words); }

void SpecialWordsCollection::SpecialWord::Describe(Fields& fields) {
  fields("_key", Key);
  fields("_defaultValue", DefaultValue);
}

}  // namespace lk
