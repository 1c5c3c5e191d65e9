/*
 * Describes one difficulty as health added for the hero and a factor for the enemies' health, with
 * a text built from both.
 */
#pragma once

#include <string>
#include <string_view>

#include "Scripts/Cores/Data/LocalizableSO.h"

namespace lk {

class LocCore;

/// How hard a run is.
class ExpeditionDifficultSettings final : public LocalizableSO {
 public:
  /// A text key.
  const std::string& DifficultName() const { return _difficultName; }
  int BonusHealth() const { return _bonusHealth; }
  float EnemyHealthMod() const { return _enemyHealthMod; }
  std::string GetDescription(const LocCore& core) const;

  std::string_view LocalizationPackName() const override { return "ui.csv"; }
  void Describe(Fields& fields) override;

 private:
  std::string _difficultName;
  int _bonusHealth = 0;
  // A factor, not an addition: 1 is shown as 100%.
  float _enemyHealthMod = 1;
};

}  // namespace lk
