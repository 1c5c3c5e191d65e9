#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/OrderedSet.h"
#include "Engine/Tweens/Tween.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class GameChip;
class Match3HUD;

/// A place on the HUD to which collected chips of certain templates fly.
class ChipUITarget final : public AMonoPart<Match3HUD> {
 public:
  void AddTarget(const Template<GameChip>& chip) { _chips.Add(chip); }
  void ClearTargets() { _chips.clear(); }
  bool IsTargetFor(const GameChip& chip) const;
  /// The chip is collected, and goes back to its pool, when it arrives.
  Tween GrabChip(Ref<GameChip> chip, float velocity) const;

  void Describe(Fields& fields) override;

 private:
  static void OnReach(GameChip& chip);

  Template<GameChip> _targetForChip;

  OrderedSet<Template<GameChip>> _chips;
};

}  // namespace lk
