#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Data/LocalizableSO.h"
#include "Scripts/Cores/Resources/ResourceValue.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"

namespace lk {

class IProgressionEffect;
class LocCore;
class Sprite;

enum class EquipmentSlot { Weapon, Bodyarmor, Accessory, Belt, Helmet, Implant };

/// Something the hero can wear on a run: it brings cards into the deck and changes the run's statistics.
class PlayerEquipment final : public LocalizableSO {
 public:
  const Asset<Sprite>& Icon() const { return _icon; }
  const std::string& NameKey() const { return _nameKey; }
  EquipmentSlot Slot() const { return _slot; }
  UsableRare Rare() const { return _rare; }
  const std::vector<ResourceValue>& Cost() const { return _cost; }
  const std::vector<Asset<CardSettings>>& ItemCards() const { return _itemCards; }

  /// An effect that throws costs a warning, and the next one runs.
  void Apply(PlayerState::PlayerStats& state) const;
  /// One line for each effect.
  std::string GetDescription(const LocCore& locCore) const;

  std::string_view LocalizationPackName() const override { return "planets.csv"; }
  void Describe(Fields& fields) override;

 private:
  Asset<Sprite> _icon;
  std::string _nameKey;
  EquipmentSlot _slot = EquipmentSlot::Weapon;
  UsableRare _rare = UsableRare::Common;
  std::vector<ResourceValue> _cost;
  std::vector<Asset<CardSettings>> _itemCards;
  std::vector<std::shared_ptr<IProgressionEffect>> _progressionEffects;
};

}  // namespace lk
