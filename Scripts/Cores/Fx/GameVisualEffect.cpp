/*
 * Plays a set of particle emitters for a time and then gives the effect back. Play restarts the
 * emitters and, unless the logic is Infinity, sets a timer and registers for ticks. Tick runs the
 * timer down and calls End, which goes through the core that played the effect, or straight to the
 * pool without one. Clear drops the tick registration, core and timer and resets pause and scale.
 */
#include "Scripts/Cores/Fx/GameVisualEffect.h"

#include <algorithm>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/ParticleEmitter.h"
#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Cores/Fx/FxCore.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"

namespace lk {

Ref<GameVisualEffect> GameVisualEffect::PlayOnPos(GameCore& core, Vec2 position, const EffectOptions& options) {
  if (_audioSource) _audioSource->SetOutput(AudioCoreExtension::AudioCoreOf(core)->SfxOutput());
  return FxCoreExtensions::VfxCore(core)->PlayEffect(*this, position, options);
}

void GameVisualEffect::OnCreated() {
  if (_particles.empty()) _particles = Owner().GetComponentsInChildren<ParticleEmitter>(Search::IncludeInactive);
  // A time set beforehand wins. Otherwise the longest emitter decides: 1.5 + 0.5 and 1 + 2 give 3.
  if (_durationTime > 0) return;
  for (const auto& emitter : _particles) {
    _durationTime = std::max(_durationTime, emitter->Duration() + emitter->StartLifetime());
  }
}

void GameVisualEffect::Play(Ref<FxCore> core, std::optional<float> duration) {
  _core = core;
  for (const auto& emitter : _particles) {
    emitter->StopEmitting();
    emitter->Clear();
    emitter->Play();
  }
  // Without ticks an Infinity effect cannot end itself. Tick would take its missing timer for one
  // that has run out, and end it once no particle is left.
  if (_duration == DurationLogic::Infinity) return;
  _timer.emplace(duration.value_or(_durationTime));
  UpdateCore::Add(this);
}

void GameVisualEffect::Tick(float delta) {
  if (!_timer) {
    if (std::ranges::all_of(_particles, [](const auto& emitter) { return emitter->ParticleCount() == 0; })) End();
    return;
  }
  _timer->Update(delta);
  if (!_timer->IsDone()) return;
  _timer.reset();
  if (_duration == DurationLogic::Duration) return End();
  for (const auto& emitter : _particles) emitter->StopEmitting();
}

void GameVisualEffect::SetPause(bool isPaused) {
  // Asking for the current state changes nothing, so Clear does not restart the emitters of an
  // effect that was not paused.
  if (std::exchange(_isPaused, isPaused) == isPaused) return;
  for (const auto& emitter : _particles) isPaused ? emitter->Pause() : emitter->Play();
}

void GameVisualEffect::End() {
  if (InPool()) return;
  _core ? _core->Release(this) : Return();
}

void GameVisualEffect::Clear() {
  UpdateCore::Remove(this);
  _core = nullptr;
  _timer.reset();
  SetPause(false);
  Owner().SetLocalScale({1, 1});
}

void GameVisualEffect::Describe(Fields& fields) {
  fields("_duration", _duration);
  fields("_durationTime", _durationTime);
  fields("_particles", _particles);
  fields("_audioSource", _audioSource);
}

}  // namespace lk
