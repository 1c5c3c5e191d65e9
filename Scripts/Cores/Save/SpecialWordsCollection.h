#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Cores/Save/ISpecialWordContainer.h"

namespace lk {

/// What the placeholders stand for while the save has no word of its own for them.
class SpecialWordsCollection final : public DataAsset, public ISpecialWordContainer {
 public:
  /// The keys, in authored order.
  std::vector<std::string> SpecialWords() const;
  std::string GetSpecialWord(std::string_view key) const override;

  void Describe(Fields& fields) override;

 private:
  struct SpecialWord {
    void Describe(Fields& fields);

    std::string Key;
    std::string DefaultValue;
  };

  std::vector<SpecialWord> _words;
};

}  // namespace lk
