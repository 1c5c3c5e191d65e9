#pragma once

#include <string>
#include <string_view>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Flags.h"
#include "Scripts/Cores/Data/AssetState.h"
#include "Scripts/Cores/Data/LocalizableSO.h"

namespace lk {

class ExpeditionMapRoot;

/// An expedition that the player can set out on.
class ExpeditionMapSettings final : public LocalizableSO {
 public:
  enum class Options { None = 0, CancelDisabled = 1 };
  friend void EnableFlags(Options);

  const std::string& NameKey() const { return _expeditionName; }
  const std::string& DescriptionKey() const { return _description; }
  Options ExpeditionOptions() const { return _options; }
  /// Whether the screens that prepare it cannot be backed out of.
  bool IsCancelDisabled() const { return HasFlag(_options, Options::CancelDisabled); }
  const Template<ExpeditionMapRoot>& Map() const { return _map; }

  std::string_view LocalizationPackName() const override { return "expeditions.csv"; }
  void Describe(Fields& fields) override;

 private:
  std::string _expeditionName;
  std::string _description;
  Options _options = Options::None;
  Template<ExpeditionMapRoot> _map;
};

/// A stored reference to an expedition.
class ExpeditionMapSettingsState final : public AssetState<ExpeditionMapSettings> {
 public:
  using AssetState::AssetState;
};

}  // namespace lk
