#pragma once

#include <array>

#include "Scripts/Framework/Pools/CacheList.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/CreatureBuff.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"

namespace lk {

/// Owns a creature's buffs, one for each slot, and lists them in slot order. Operations ignore a null asset.
class BuffsManager final : public APart<CreatureModel>, public IRoundBegin {
 public:
  CacheList<Ref<CreatureBuff>> Buffs() const;
  CacheList<const BuffSettings*> OfType(BuffType type) const;
  /// The buffs that are shown on the creature.
  std::vector<BuffModel> ViewModels() const;

  Ref<CreatureBuff> TryGetBuff(const BuffSettings* settings) const;
  bool IsHaveBuff(const BuffSettings* settings) const { return static_cast<bool>(TryGetBuff(settings)); }
  int GetCount(const BuffSettings* settings) const;

  /// Adds, raises or lowers a buff. One without a counter is added whatever the count's sign.
  void ChangeCount(const BuffSettings* settings, CreatureModel& creator, int count);
  void RemoveBuff(const BuffSettings* settings);
  /// Ends every buff and takes no more: nothing would ever end one that reached a creature after it fell.
  void Close();

  void RoundBegin(NodesGroup& nodes) override;

 protected:
  void Disable() override { RemoveAll(); }

 private:
  using Slot = std::shared_ptr<CreatureBuff>;

  static size_t SlotOf(const BuffSettings& settings) { return static_cast<size_t>(settings.Slot()); }
  static void Empty(Slot& slot);

  void ApplyBuff(const BuffSettings& settings, CreatureModel& creator, int count);
  void AddBuff(const BuffSettings& settings, CreatureModel& creator, int count);
  void DecreaseCount(const BuffSettings& settings, int count);
  void RemoveAll();

  std::array<Slot, 3> _buffs;
  bool _isClosed = false;
};

}  // namespace lk
