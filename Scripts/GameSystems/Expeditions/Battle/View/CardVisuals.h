#pragma once

#include "Scripts/GameSystems/Expeditions/Battle/Nodes/EffectNodes.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardContracts.h"

namespace lk {

/// Effects appear on the targets one after another, and then the card's results.
class DirectionAction final : public IActionVisual {
 public:
  void ApplyVisualisation(VisualCore& visualCore, const CreatureModel& source, Creatures targets, const CardItem& card,
                          NodesGroup& effects) const override;
  void Describe(Fields& fields) override;

 private:
  std::vector<SpawnFxSettings> _targetFx;
};

/// The caster runs at the first target and back.
class MeleeAction final : public IActionVisual {
 public:
  void ApplyVisualisation(VisualCore& visualCore, const CreatureModel& source, Creatures targets, const CardItem& card,
                          NodesGroup& effects) const override;
  void Describe(Fields& fields) override;

 private:
  float _moveDuration = 0.5F;
  std::vector<SpawnFxSettings> _hitFx;
};

/// Something flies at the first target.
class ProjectileAction final : public IActionVisual {
 public:
  void ApplyVisualisation(VisualCore& visualCore, const CreatureModel& source, Creatures targets, const CardItem& card,
                          NodesGroup& effects) const override;
  void Describe(Fields& fields) override;

 private:
  Template<GameVisualEffect> _projectileFx;
  CreaturePivot _targetPivot = CreaturePivot::Center;
  float _velocity = 10;
  Ease _ease = Ease::InQuart;
  SpawnFxSettings _hitFx;
};

}  // namespace lk
