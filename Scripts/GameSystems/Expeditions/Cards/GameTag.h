#pragma once

#include <span>

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Data/LocalizableSO.h"

namespace lk {

class Sprite;

/// A label that creatures, cards and hits carry, for conditions and buffs to look for.
class GameTag final : public LocalizableSO {
 public:
  const std::string& NameKey() const { return _nameKey; }
  const Asset<Sprite>& Icon() const { return _icon; }

  std::string_view LocalizationPackName() const override { return "planets.csv"; }
  void Describe(Fields& fields) override;

 private:
  std::string _nameKey;
  Asset<Sprite> _icon;
};

/// The tags of an asset, which outlives any battle.
using GameTags = std::span<const Asset<GameTag>>;

}  // namespace lk
