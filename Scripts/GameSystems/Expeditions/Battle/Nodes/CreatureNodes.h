#pragma once

#include <optional>

#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/IntentionInfo.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/CreatureBuff.h"
#include "Scripts/GameSystems/Expeditions/Visual/IVisualNode.h"

namespace lk {

class CreatureView;

/// A step that changes one creature's view. It finds the view when it plays, and does nothing when that is gone.
class ACreatureNode : public IVisualNode {
 public:
  Task<> Execute(Ref<VisualCore> core, CancellationToken token) final;

 protected:
  explicit ACreatureNode(std::string creatureGuid) : _creatureGuid(std::move(creatureGuid)) {}

 private:
  virtual Task<> Show(CreatureView& view, CancellationToken token) = 0;

  std::string _creatureGuid;
};

/// A creature's health at one moment.
struct ChangeStats {
  int CurrentHealth = 0;
  int MaxHealth = 0;
};

class OnStatsUpdateNode final : public ACreatureNode {
 public:
  explicit OnStatsUpdateNode(const CreatureModel& creature);

 private:
  Task<> Show(CreatureView& view, CancellationToken token) override;

  ChangeStats _stats;
};

class BuffChanges final : public ACreatureNode {
 public:
  explicit BuffChanges(const CreatureModel& creature);

 private:
  Task<> Show(CreatureView& view, CancellationToken token) override;

  std::vector<BuffModel> _buffs;
};

/// Pulses the icon of a buff that fires.
class TriggeredBuffNode final : public ACreatureNode {
 public:
  TriggeredBuffNode(std::string creatureGuid, std::string buffGuid);

 private:
  Task<> Show(CreatureView& view, CancellationToken token) override;

  std::string _buffGuid;
};

class UpdateIntentionNode final : public ACreatureNode {
 public:
  explicit UpdateIntentionNode(const CreatureModel& creature);

 private:
  Task<> Show(CreatureView& view, CancellationToken token) override;

  std::optional<IntentionInfo> _intention;
};

/// Lasts until the speech bubble has faded or been clicked away.
class BattlePhraseNode final : public ACreatureNode {
 public:
  BattlePhraseNode(const CreatureModel& speaker, std::string key);

 private:
  Task<> Show(CreatureView& view, CancellationToken token) override;

  std::string _key;
};

}  // namespace lk
