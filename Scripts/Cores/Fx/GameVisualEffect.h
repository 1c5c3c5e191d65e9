#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Vec2.h"
#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/Pools/PoolableMono.h"
#include "Scripts/Framework/Timers/Timers.h"

namespace lk {

class AudioSource;
class FxCore;
class GameCore;
class ParticleEmitter;

/// What may differ between two plays of an effect.
struct EffectOptions {
  std::optional<float> Rotation;
  std::optional<float> Duration;
  std::optional<Vec2> Scale;
};

/// A pooled particle effect, which hands itself back when it has played.
class GameVisualEffect final : public PoolableMono, public IUpdatable {
 public:
  enum class DurationLogic {
    /// Vanishes when its time is up.
    Duration,
    /// Plays until End is called.
    Infinity,
    /// Stops emitting when its time is up and ends with its last particle.
    TimerAndClear,
  };

  /// Called on a template: plays a copy of it.
  Ref<GameVisualEffect> PlayOnPos(GameCore& core, Vec2 position, const EffectOptions& options = {});

  void Play(Ref<FxCore> core, std::optional<float> duration);
  void SetPause(bool isPaused);
  void End();

  void Clear() override;
  TickOrder GetTickOrder() const override { return TickOrder::Journey; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;

  DurationLogic _duration = DurationLogic::Duration;
  /// Left at 0, it is the time that the particles need.
  float _durationTime = 0;
  std::vector<Ref<ParticleEmitter>> _particles;
  Ref<AudioSource> _audioSource;

  bool _isPaused = false;
  std::optional<Timer> _timer;
  Ref<FxCore> _core;
};

}  // namespace lk
