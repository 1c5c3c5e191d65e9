/*
 * Turns worn equipment into changes of a run's statistics and into the text that announces them.
 * Apply writes into the Stats it is given, while GetDescription reads the same authored fields, so
 * text and effect agree. AChangeStat does both through two member pointers fixed by its subclass,
 * one for the statistic and one for its name key. Apply keeps no record of what it has changed, so
 * calling it twice on the same Stats adds the change twice.
 */
#include "Scripts/GameSystems/Expeditions/Equipment/ProgressionEffects.h"

#include <memory>

#include "Engine/Core/Format.h"
#include "Engine/Core/Math.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffSettings.h"

namespace lk {

std::string IProgressionEffect::ModValue(int value) {
  // std::to_string writes the minus itself, so the plus alone is added by hand: 3 gives "+3", -2
  // gives "-2" and 0 gives "+0".
  return value >= 0 ? Format("+{0}", value) : std::to_string(value);
}

std::string AChangeStat::GetDescription(const LocCore& locCore) const {
  return locCore.GetLoc((locCore.GetProgressionKeys().*_nameKey)()) + ": " + ModValue(_changeValue);
}

void AChangeStat::Apply(Stats& stats) const { stats.*_stat = SaturatingAdd(stats.*_stat, _changeValue); }

void AChangeStat::Describe(Fields& fields) { fields("_changeValue", _changeValue); }

std::string ChangeInventory::GetDescription(const LocCore& locCore) const {
  return Format("{0}: ({1}, {2})", locCore.GetLoc(locCore.GetProgressionKeys().Inventory()), _changeValue.x,
                _changeValue.y);
}

void ChangeInventory::Apply(Stats& stats) const {
  Vec2Int& size = stats.InventorySize;
  size = {SaturatingAdd(size.x, _changeValue.x), SaturatingAdd(size.y, _changeValue.y)};
}

void ChangeInventory::Describe(Fields& fields) { fields("_changeValue", _changeValue); }

std::string BattleBuff::GetDescription(const LocCore& locCore) const {
  if (!_buff) return {};
  // Each language words the boon itself: a description is whole sentences, which a colon would run on from.
  return FormatText(locCore.GetLoc(locCore.GetProgressionKeys().Buff()), locCore.GetLoc(_buff->NameKey()),
                    locCore.GetLoc(_buff->DescriptionKey()));
}

void BattleBuff::Apply(Stats& stats) const {
  if (!_buff) return;
  // A new state is added on each call, so two pieces with the same buff leave two entries and not
  // one with a joint count. A buff without a counter gets 1, whatever _count says.
  stats.ItemsBuffs.emplace_back(std::make_shared<BuffSettingsState>(_buff))->SetCount(_buff->HasCounter() ? _count : 1);
}

void BattleBuff::Describe(Fields& fields) {
  fields("_buff", _buff);
  fields("_count", _count);
}

}  // namespace lk
