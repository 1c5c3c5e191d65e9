/*
 * Decides whether a chip belongs to this target, by its serialized template or by the set filled
 * at run time, and flies the chip here. The chip shrinks to half size on the way and is collected
 * when the tween completes.
 */
#include "Scripts/UI/Match3/ChipUITarget.h"

#include <algorithm>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/Tweens/Tweens.h"
#include "Scripts/GameSystems/MiniGames/Match3/Match3Field.h"

namespace lk {

bool ChipUITarget::IsTargetFor(const GameChip& chip) const {
  const auto isOrigin = [&](const Template<GameChip>& origin) { return origin && chip.IsOriginsEquals(*origin); };
  return isOrigin(_targetForChip) || std::ranges::any_of(_chips, isOrigin);
}

Tween ChipUITarget::GrabChip(Ref<GameChip> chip, float velocity) const {
  // The velocity must be above zero, as it divides the distance: 300 units at 600 a second take
  // 0.5 seconds.
  const float seconds = Distance(chip->Owner().Position(), Owner().Position()) / velocity;
  return Tweens::NewSequence()
      .Join(Tweens::Move(chip->Owner(), Owner().Position(), seconds).SetEase(Ease::Linear))
      .Join(Tweens::Scale(chip->Owner(), {0.5F, 0.5F}, seconds))
      .OnComplete([chip] { OnReach(*chip); });
}

void ChipUITarget::OnReach(GameChip& chip) {
  // Collecting comes first, while the chip is still out of its pool.
  chip.OnCollect(*chip.Origin());
  chip.ReturnToPool();
}

void ChipUITarget::Describe(Fields& fields) { fields("_targetForChip", _targetForChip); }

}  // namespace lk
