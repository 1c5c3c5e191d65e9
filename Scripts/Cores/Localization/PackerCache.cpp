/*
 * Looks up Russian texts among the collected new values and lists the cache's fields to the
 * serializer. The first GetLoc builds a dictionary from _newValues, and later calls reuse it until
 * ResetDict drops it, so a change to the values shows up after a reset.
 */
#include "Scripts/Cores/Localization/PackerCache.h"

#include "Scripts/Cores/Localization/LocCash.h"

namespace lk {

std::string PackerCache::GetLoc(const std::string& key) const {
  if (!_dictionary) _dictionary = CollectRussianTexts();
  const auto found = _dictionary->find(key);
  // An unknown key comes back unchanged.
  return found == _dictionary->end() ? key : found->second;
}

PackerCache::Dictionary PackerCache::CollectRussianTexts() const {
  Dictionary texts;
  for (const CacheItem& item : _newValues) {
    for (const LocalizationItem& language : item._localizations) {
      if (language._locName != LocCash::kRusLangFolder) continue;
      // emplace does not replace, so the first value found for a key stays.
      for (const LocPair& pair : language._pair) texts.emplace(pair._key, pair._value);
    }
  }
  return texts;
}

void PackerCache::Describe(Fields& fields) {
  fields("_unpackedValues", _unpackedValues);
  fields("_newValues", _newValues);
  fields("_newLines", _newLines);
  fields("_changedLines", _changedLines);
  fields("_newTranslatedKeys", _newTranslatedKeys);
  // _dictionary is not listed, as it can be rebuilt from _newValues.
  fields("_phrases", _phrases);
}

void PackerCache::LocPair::Describe(Fields& fields) {
  fields("_key", _key);
  fields("_value", _value);
}

void PackerCache::LocalizationItem::Describe(Fields& fields) {
  fields("_locName", _locName);
  fields("_pair", _pair);
}

void PackerCache::CacheItem::Describe(Fields& fields) {
  fields("_assetGuid", _assetGuid);
  fields("_localizations", _localizations);
}

void PackerCache::AwaitPhrase::Describe(Fields& fields) {
  fields("_speaker", _speaker);
  fields("_key", _key);
}

}  // namespace lk
