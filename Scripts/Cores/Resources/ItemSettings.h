#pragma once

#include <string>

#include "Scripts/Cores/Data/AssetState.h"
#include "Scripts/Cores/Data/LocalizableSO.h"

namespace lk {

class Sprite;

/// A kind of resource, such as lamp oil.
class ItemSettings final : public LocalizableSO {
 public:
  /// A text key.
  const std::string& Name() const { return _name; }
  const Asset<Sprite>& Icon() const { return _icon; }

  std::string_view LocalizationPackName() const override { return "items.csv"; }
  void Describe(Fields& fields) override;

 private:
  std::string _name;
  Asset<Sprite> _icon;
};

/// A stored reference to a kind of resource.
class ItemSettingsState final : public AssetState<ItemSettings> {
 public:
  using AssetState::AssetState;
};

}  // namespace lk
