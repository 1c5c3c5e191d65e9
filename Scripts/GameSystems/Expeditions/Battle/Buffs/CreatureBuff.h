#pragma once

#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffSettings.h"

namespace lk {

class ABuffTrigger;
class CreatureModel;
struct TriggeredContext;

/// One buff on one creature. It is enabled once and disabled once; adding the same asset again makes a new one.
/// Shared-owned, so that it can end itself while it fires.
class CreatureBuff final : public virtual Object {
 public:
  CreatureBuff(CreatureModel& owner, CreatureModel& creator, const BuffSettings& settings, int count);
  ~CreatureBuff() override;

  CreatureModel& Owner() const { return *_owner; }
  /// May have fallen since.
  CreatureModel& Caster() const { return *_caster; }
  const BuffSettings& Settings() const { return _settings; }

  int Count() const { return _count; }
  /// Clamps to the maximum of this moment.
  void SetCount(int count);
  /// Does nothing to a buff without a counter.
  void ChangeCounter(int change);

  void Enable();
  void Disable();
  /// Fires, if the trigger's filters pass.
  void ConditionalInvoke(const TriggeredContext& reason);

 private:
  Ref<CreatureModel> _owner;
  Ref<CreatureModel> _caster;
  const BuffSettings& _settings;
  std::unique_ptr<ABuffTrigger> _trigger;
  int _count = 0;
  /// One of the instant effects may end the buff before the rest have been applied.
  size_t _appliedEffects = 0;
  bool _hasEnded = false;
};

/// What the view shows of a buff, as it was at one moment.
struct BuffModel {
  explicit BuffModel(const CreatureBuff& buff);

  std::string Guid;
  std::string NameKey;
  std::string DescKey;
  int Count;
  bool IsHaveCounter;
  Asset<Sprite> Icon;
};

}  // namespace lk
