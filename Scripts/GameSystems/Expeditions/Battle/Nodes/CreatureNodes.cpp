/*
 * Implements queued steps that each bring one creature's view up to date. A step is built from the
 * model when something happens and plays later, so it copies the values it needs and keeps the
 * creature's guid in place of a view. The shared `Execute` turns that guid into a view and hands
 * it to the step's own `Show`. Steps that only set values return an empty task, while the others
 * return the widget's task, so the step lasts as long as that.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Nodes/CreatureNodes.h"

#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffsManager.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/BuffsWidgets.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/SpeechWidget.h"

namespace lk {

Task<> ACreatureNode::Execute(Ref<VisualCore> core, CancellationToken token) {
  const auto view = BattleView::Of(*core)->GetViewByGuid(_creatureGuid);
  return view ? Show(*view, token) : Task<>();
}

// Health is read now, not on playing. If a creature falls from 20 to 15 and then to 9, the two
// steps show 15 and then 9, although the model is at 9 before either plays.
OnStatsUpdateNode::OnStatsUpdateNode(const CreatureModel& creature)
    : ACreatureNode(creature.Guid()), _stats{creature.Health(), creature.MaxHealth()} {}

Task<> OnStatsUpdateNode::Show(CreatureView& view, CancellationToken /*token*/) {
  view.Data().Apply(_stats);
  return {};
}

BuffChanges::BuffChanges(const CreatureModel& creature)
    : ACreatureNode(creature.Guid()), _buffs(creature.Buffs().ViewModels()) {}

Task<> BuffChanges::Show(CreatureView& view, CancellationToken /*token*/) {
  // A view without the buffs widget is passed over, as not having one is allowed.
  if (const auto icons = view.GetPart<BuffsWidgets>()) icons->ChangeBuffs(_buffs);
  return {};
}

TriggeredBuffNode::TriggeredBuffNode(std::string creatureGuid, std::string buffGuid)
    : ACreatureNode(std::move(creatureGuid)), _buffGuid(std::move(buffGuid)) {}

Task<> TriggeredBuffNode::Show(CreatureView& view, CancellationToken token) {
  const auto icons = view.GetPart<BuffsWidgets>();
  return icons ? icons->BuffTriggered(_buffGuid, token) : Task<>();
}

// Keeps the intention as it was on queueing, which may be none; `Show` passes that on as well.
UpdateIntentionNode::UpdateIntentionNode(const CreatureModel& creature)
    : ACreatureNode(creature.Guid()), _intention(creature.Intention()) {}

Task<> UpdateIntentionNode::Show(CreatureView& view, CancellationToken /*token*/) {
  view.UpdateIntention(_intention);
  return {};
}

BattlePhraseNode::BattlePhraseNode(const CreatureModel& speaker, std::string key)
    : ACreatureNode(speaker.Guid()), _key(std::move(key)) {}

Task<> BattlePhraseNode::Show(CreatureView& view, CancellationToken token) {
  return view.GetPart<SpeechWidget>()->PlayPhrase(_key, token);
}

}  // namespace lk
