#include "Scripts/GameSystems/Expeditions/Battle/Nodes/CreatureNodes.h"

#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffsManager.h"

namespace lk {

Task<> ACreatureNode::Execute(Ref<VisualCore> /*core*/, CancellationToken /*token*/) { return {}; }

OnStatsUpdateNode::OnStatsUpdateNode(const CreatureModel& creature)
    : ACreatureNode(creature.Guid()), _stats{creature.Health(), creature.MaxHealth()} {}

Task<> OnStatsUpdateNode::Show(CreatureView& /*view*/, CancellationToken /*token*/) {
  static_cast<void>(_stats);
  return {};
}

BuffChanges::BuffChanges(const CreatureModel& creature)
    : ACreatureNode(creature.Guid()), _buffs(creature.Buffs().ViewModels()) {}

Task<> BuffChanges::Show(CreatureView& /*view*/, CancellationToken /*token*/) { return {}; }

TriggeredBuffNode::TriggeredBuffNode(std::string creatureGuid, std::string buffGuid)
    : ACreatureNode(std::move(creatureGuid)), _buffGuid(std::move(buffGuid)) {}

Task<> TriggeredBuffNode::Show(CreatureView& /*view*/, CancellationToken /*token*/) { return {}; }

UpdateIntentionNode::UpdateIntentionNode(const CreatureModel& creature)
    : ACreatureNode(creature.Guid()), _intention(creature.Intention()) {}

Task<> UpdateIntentionNode::Show(CreatureView& /*view*/, CancellationToken /*token*/) { return {}; }

BattlePhraseNode::BattlePhraseNode(const CreatureModel& speaker, std::string key)
    : ACreatureNode(speaker.Guid()), _key(std::move(key)) {}

Task<> BattlePhraseNode::Show(CreatureView& /*view*/, CancellationToken /*token*/) { return {}; }

}  // namespace lk
