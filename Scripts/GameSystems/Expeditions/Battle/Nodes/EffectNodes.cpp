/*
 * Implements the steps for movement, projectiles and effects on creatures, and the settings that
 * build an effect step. Moves and projectiles look up their target when they play and return an
 * empty task if it is gone. Both hand back the tween's wait, so the next step can follow on
 * arrival, whereas a spawned effect is started and left to run by itself.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Nodes/EffectNodes.h"

#include "Engine/Core/ScopeExit.h"
#include "Engine/Core/UnknownValue.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Tweens/Tweens.h"
#include "Scripts/Cores/Fx/GameVisualEffect.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/PivotController.h"

namespace lk {

namespace {

Vec2 PivotOr(const CreatureView& view, CreaturePivot pivot, Vec2 fallback) {
  const auto pivots = view.GetPart<PivotController>();
  return pivots ? pivots->GetPivot(pivot)->Position() : fallback;
}

// A coroutine that takes its arguments by value, so the effect and the tween stay in its frame
// until the flight is over.
Task<> EndAfter(Ref<GameVisualEffect> effect, Tween flight, CancellationToken token) {
  // Runs on every way out of the coroutine, an exception included, so the projectile's effect
  // doesn't outlive its flight. The effect may be gone by then, hence the check.
  const ScopeExit release([effect] {
    if (effect) effect->End();
  });
  co_await flight.Await(token);
}

}  // namespace

MoveAnimationNode::MoveAnimationNode(std::string sourceGuid, std::string targetGuid, float duration, Ease ease)
    : ACreatureNode(std::move(sourceGuid)), _target(std::move(targetGuid)), _duration(duration), _ease(ease) {}

Task<> MoveAnimationNode::Show(CreatureView& view, CancellationToken token) {
  const auto target = view.Origin()->GetViewByGuid(_target);
  if (!target) return {};
  // Aims at the target's home, not at where it stands now, so a target that is itself on the move
  // doesn't shift the goal. Naming the creature as its own target brings it back to its place.
  return Tweens::Move(view.Owner(), target->Home(), _duration).SetEase(_ease).Await(token);
}

ProjectileNode::ProjectileNode(std::string sourceGuid, std::string targetGuid, Flight flight)
    : ACreatureNode(std::move(sourceGuid)), _target(std::move(targetGuid)), _flight(std::move(flight)) {}

Task<> ProjectileNode::Show(CreatureView& view, CancellationToken token) {
  const auto target = view.Origin()->GetViewByGuid(_target);
  if (!target) return {};
  const Vec2 aim = PivotOr(*target, _flight.Pivot, target->BodyCenter());
  // The speed is fixed and the time follows from the distance: 6 units at a velocity of 12 take
  // 0.5 seconds. The velocity must therefore be above zero.
  const float seconds = Distance(view.SpellSource(), aim) / _flight.Velocity;
  const auto projectile = _flight.Fx->PlayOnPos(*view.GetPartUpwards<GameCore>(), view.SpellSource());
  return EndAfter(projectile, Tweens::Move(projectile->Owner(), aim, seconds).SetEase(_flight.Easing), token);
}

SpawnFxNode::SpawnFxNode(std::string targetGuid, Template<GameVisualEffect> fx, CreaturePivot pivot, float rotation)
    : ACreatureNode(std::move(targetGuid)), _fx(std::move(fx)), _pivot(pivot), _rotation(rotation) {}

Task<> SpawnFxNode::Show(CreatureView& view, CancellationToken /*token*/) {
  if (_fx)
    _fx->PlayOnPos(*view.GetPartUpwards<GameCore>(), PivotOr(view, _pivot, view.Owner().Position()),
                   {.Rotation = _rotation});
  return {};
}

VisualNode SpawnFxSettings::CreateNode(const CreatureView& source, const CreatureView& target) const {
  // The rotation is settled on queueing, while the position is looked up on playing. Homes are
  // used for the former, so creatures in motion don't affect it.
  return std::make_shared<SpawnFxNode>(target.Guid(), _fx, _pivot, GetRotation(source, target));
}

float SpawnFxSettings::GetRotation(const CreatureView& source, const CreatureView& target) const {
  constexpr float kQuarterTurn = 90;
  // A creature that targets itself has no direction to turn to.
  if (&source == &target) return 0;
  switch (_rotate) {
    case RotateLogic::None:
      return 0;
    case RotateLogic::FromSource:
      // With the source's home at x = -3 and the target's at 2, this gives -90, and `ToSource`
      // gives 90. Swapping the places swaps the signs. Two creatures with the same x get 90 in
      // both cases.
      return source.Home().x < target.Home().x ? -kQuarterTurn : kQuarterTurn;
    case RotateLogic::ToSource:
      return source.Home().x > target.Home().x ? -kQuarterTurn : kQuarterTurn;
  }
  ThrowUnknown(_rotate);
}

void SpawnFxSettings::Describe(Fields& fields) {
  fields("_fx", _fx);
  fields("_pivot", _pivot);
  fields("_rotate", _rotate);
}

}  // namespace lk
