#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/OrderedSet.h"
#include "Scripts/Cores/Fx/GameVisualEffect.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

/// Plays pooled effects in the world and keeps track of them. Those still playing end with the session.
class FxCore final : public AMonoPart<GameCore> {
 public:
  Ref<GameVisualEffect> PlayEffect(GameVisualEffect& origin, Vec2 position, const EffectOptions& options = {});
  /// Forgets the effect and returns it to its pool.
  void Release(Ref<GameVisualEffect> effect);
  void SetEffectsPause(bool isPaused);

  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void Disable() override;

  void ForgetReturned();

  std::vector<Template<GameVisualEffect>> _prewarmPool;
  OrderedSet<Ref<GameVisualEffect>> _effects;
};

namespace FxCoreExtensions {

Ref<FxCore> VfxCore(Ref<GameCore> core);

}  // namespace FxCoreExtensions

}  // namespace lk
