#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Localization/ILocalizationContainer.h"

namespace lk {

class BuffSettings;

/// A term that a card's description mentions and its detail view explains.
class IDescriptionProvider : public virtual Object {
 public:
  virtual std::string GetTermName(const ILocalizationContainer& texts) const = 0;
  virtual std::string GetDescription(const ILocalizationContainer& texts) const = 0;
};

/// A buff as a term.
class BuffNameProvider final : public IDescriptionProvider {
 public:
  std::string GetTermName(const ILocalizationContainer& texts) const override;
  std::string GetDescription(const ILocalizationContainer& texts) const override;
  void Describe(Fields& fields) override;

 private:
  Asset<BuffSettings> _buff;
};

}  // namespace lk
