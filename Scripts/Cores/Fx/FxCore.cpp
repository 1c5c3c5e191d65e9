/*
 * Takes effects from the pool, places them under this core and holds each in _effects until
 * Release drops it. An effect can also get back to its pool without Release, so PlayEffect,
 * SetEffectsPause and Disable first call ForgetReturned, which sweeps out null and pooled entries.
 */
#include "Scripts/Cores/Fx/FxCore.h"

#include "Scripts/Cores/Game/GameCore.h"

namespace lk {

Ref<GameVisualEffect> FxCore::PlayEffect(GameVisualEffect& origin, Vec2 position, const EffectOptions& options) {
  ForgetReturned();
  const Ref<GameVisualEffect> effect = MonoPoolExtention::Get(origin);
  SceneObject& object = effect->Owner();
  object.SetParent(Owner());
  object.SetPosition(position);
  if (options.Rotation) object.SetRotation(*options.Rotation);
  if (options.Scale) object.SetLocalScale(*options.Scale);
  _effects.Add(effect);
  effect->Play(this, options.Duration);
  return effect;
}

void FxCore::Release(Ref<GameVisualEffect> effect) {
  _effects.Remove(effect);
  effect->Return();
}

void FxCore::SetEffectsPause(bool isPaused) {
  ForgetReturned();
  for (const auto& effect : _effects) effect->SetPause(isPaused);
}

void FxCore::Enable() {
  for (const auto& origin : _prewarmPool) {
    if (origin) origin->WarmingUp(1);
  }
}

void FxCore::Disable() {
  // The sweep comes first because Release dereferences its effect. The loop then ends because each
  // Release removes an entry.
  ForgetReturned();
  while (!_effects.empty()) Release(*_effects.begin());
}

void FxCore::ForgetReturned() {
  _effects.RemoveIf([](const auto& effect) { return !effect || effect->InPool(); });
}

void FxCore::Describe(Fields& fields) { fields("_prewarmPool", _prewarmPool); }

Ref<FxCore> FxCoreExtensions::VfxCore(Ref<GameCore> core) { return core->GetPart<FxCore>(); }

}  // namespace lk
