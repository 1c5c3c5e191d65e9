#pragma once

#include "Engine/Tweens/Ease.h"
#include "Scripts/GameSystems/Expeditions/Battle/Nodes/CreatureNodes.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"

namespace lk {

class GameVisualEffect;

// Steps are queued long before they play, while earlier ones still move the creatures about. These therefore name
// creatures, not points, and look where they are when their turn comes.

/// Moves a creature to where another one, or it itself, belongs in its row.
class MoveAnimationNode final : public ACreatureNode {
 public:
  MoveAnimationNode(std::string sourceGuid, std::string targetGuid, float duration, Ease ease);

 private:
  Task<> Show(CreatureView& view, CancellationToken token) override;

  std::string _target;
  float _duration;
  Ease _ease;
};

class ProjectileNode final : public ACreatureNode {
 public:
  struct Flight {
    Template<GameVisualEffect> Fx;
    CreaturePivot Pivot;
    float Velocity;
    Ease Easing;
  };

  ProjectileNode(std::string sourceGuid, std::string targetGuid, Flight flight);

 private:
  Task<> Show(CreatureView& view, CancellationToken token) override;

  std::string _target;
  Flight _flight;
};

class SpawnFxNode final : public ACreatureNode {
 public:
  SpawnFxNode(std::string targetGuid, Template<GameVisualEffect> fx, CreaturePivot pivot, float rotation);

 private:
  Task<> Show(CreatureView& view, CancellationToken token) override;

  Template<GameVisualEffect> _fx;
  CreaturePivot _pivot;
  float _rotation;
};

/// An effect on a card's target: which, where on the body and turned which way.
class SpawnFxSettings {
 public:
  enum class RotateLogic { None, FromSource, ToSource };

  VisualNode CreateNode(const CreatureView& source, const CreatureView& target) const;
  void Describe(Fields& fields);

 private:
  float GetRotation(const CreatureView& source, const CreatureView& target) const;

  Template<GameVisualEffect> _fx;
  CreaturePivot _pivot = CreaturePivot::Center;
  RotateLogic _rotate = RotateLogic::None;
};

}  // namespace lk
