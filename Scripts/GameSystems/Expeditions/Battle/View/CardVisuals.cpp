/*
 * Queues what is seen when a card is used, around the card's results. Each visual looks up the
 * views of the caster and the targets, pushes its movement and effects, and connects the results
 * at the point where they should show. Whatever views are missing, the results are still
 * connected, since the caller leaves that to the visual.
 */
#include "Scripts/GameSystems/Expeditions/Battle/View/CardVisuals.h"

#include "Engine/Serialization/Fields.h"
#include "Scripts/Cores/Fx/GameVisualEffect.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/PivotController.h"
#include "Scripts/GameSystems/Expeditions/Visual/NodesGroup.h"

namespace lk {

namespace {

// The result can be null, and each caller checks for it.
Ref<CreatureView> ViewOf(const VisualCore& core, const CreatureModel& creature) {
  return BattleView::Of(core)->GetViewByGuid(creature.Guid());
}

}  // namespace

void DirectionAction::ApplyVisualisation(VisualCore& visualCore, const CreatureModel& source, Creatures targets,
                                         const CardItem& /*card*/, NodesGroup& effects) const {
  const auto from = ViewOf(visualCore, source);
  for (const CreatureModel* target : targets) {
    const auto to = ViewOf(visualCore, *target);
    if (!to) continue;
    // Without a view of the caster, the effect starts at the target itself.
    for (const SpawnFxSettings& fx : _targetFx) visualCore.PushNode(fx.CreateNode(from ? *from : *to, *to));
  }
  // Outside the loop, so the results play once, however many targets had a view.
  effects.Connect(visualCore);
}

void DirectionAction::Describe(Fields& fields) { fields("_targetFx", _targetFx); }

void MeleeAction::ApplyVisualisation(VisualCore& visualCore, const CreatureModel& source, Creatures targets,
                                     const CardItem& /*card*/, NodesGroup& effects) const {
  const auto from = ViewOf(visualCore, source);
  // The list must hold at least one target, as front() on an empty one is undefined.
  const auto to = ViewOf(visualCore, *targets.front());
  if (!from || !to) {
    effects.Connect(visualCore);
    return;
  }
  // The step gets GUIDs and not views, because views are pooled and may show another creature by
  // the time it plays.
  visualCore.Push<MoveAnimationNode>(from->Guid(), to->Guid(), _moveDuration, Ease::InQuart);
  for (const SpawnFxSettings& fx : _hitFx) visualCore.PushNode(fx.CreateNode(*from, *to));
  effects.Connect(visualCore);
  // Mover and goal are the same creature here, which is the way back. It is queued after the
  // results, so they show while the caster is still at the target.
  visualCore.Push<MoveAnimationNode>(from->Guid(), from->Guid(), _moveDuration, Ease::Linear);
}

void MeleeAction::Describe(Fields& fields) {
  fields("_moveDuration", _moveDuration);
  fields("_hitFx", _hitFx);
}

void ProjectileAction::ApplyVisualisation(VisualCore& visualCore, const CreatureModel& source, Creatures targets,
                                          const CardItem& /*card*/, NodesGroup& effects) const {
  const auto from = ViewOf(visualCore, source);
  const auto to = ViewOf(visualCore, *targets.front());
  // The flight and the hit effect both need two ends, so they are left out together if either view
  // is missing.
  if (from && to) {
    visualCore.Push<ProjectileNode>(from->Guid(), to->Guid(),
                                    ProjectileNode::Flight{_projectileFx, _targetPivot, _velocity, _ease});
    visualCore.PushNode(_hitFx.CreateNode(*from, *to));
  }
  effects.Connect(visualCore);
}

void ProjectileAction::Describe(Fields& fields) {
  fields("_projectileFx", _projectileFx);
  fields("_targetPivot", _targetPivot);
  fields("_velocity", _velocity);
  fields("_ease", _ease);
  fields("_hitFx", _hitFx);
  fields.Require(_velocity > 0, "_velocity must be above 0");
}

}  // namespace lk
