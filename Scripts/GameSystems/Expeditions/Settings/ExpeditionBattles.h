/*
 * Holds the icon of a battle point together with its candidate battles, both read-only to callers
 * and filled through Describe.
 */
#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/DataAsset.h"
#include "Scripts/GameSystems/Expeditions/Settings/EventIconType.h"

namespace lk {

// Declared only, as the list stores Asset handles; the source file includes the full type.
class ExpeditionBattleSettings;

/// The battles from which a map point draws one.
class ExpeditionBattles final : public DataAsset {
 public:
  EventIconType IconType() const { return _iconType; }
  const std::vector<Asset<ExpeditionBattleSettings>>& Battles() const { return _battles; }

  void Describe(Fields& fields) override;

 private:
  EventIconType _iconType = EventIconType::Battle;
  std::vector<Asset<ExpeditionBattleSettings>> _battles;
};

}  // namespace lk
