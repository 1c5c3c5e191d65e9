#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"

namespace lk {

/// Texts that writers have collected from assets and not yet moved into the tables. The running game does not use it.
class PackerCache final : public DataAsset {
 public:
  /// The new Russian text of a key, or the key.
  std::string GetLoc(const std::string& key) const;
  void ResetDict() { _dictionary.reset(); }

  void Describe(Fields& fields) override;

 private:
  struct LocPair {
    void Describe(Fields& fields);
    std::string _key;
    std::string _value;
  };

  struct LocalizationItem {
    void Describe(Fields& fields);
    std::string _locName;
    std::vector<LocPair> _pair;
  };

  struct CacheItem {
    void Describe(Fields& fields);
    std::string _assetGuid;
    std::vector<LocalizationItem> _localizations;
  };

  struct AwaitPhrase {
    void Describe(Fields& fields);
    std::string _speaker;
    std::string _key;
  };

  using Dictionary = std::map<std::string, std::string>;

  Dictionary CollectRussianTexts() const;

  std::vector<CacheItem> _unpackedValues;
  std::vector<CacheItem> _newValues;
  std::vector<std::string> _newLines;
  std::vector<std::string> _changedLines;
  std::vector<std::string> _newTranslatedKeys;
  std::vector<AwaitPhrase> _phrases;
  mutable std::optional<Dictionary> _dictionary;
};

}  // namespace lk
