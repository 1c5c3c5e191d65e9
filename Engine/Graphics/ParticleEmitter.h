#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Sprite.h"

namespace lk {

/// How an emitter's particles are born and age. Each Vec2 marked as a range holds its least and greatest value.
struct ParticleSettings {
  /// A soft glow when left out.
  Asset<Sprite> Picture;
  Blend Blending = Blend::Normal;

  /// Seconds of emission.
  float Duration = 1;
  bool Loop = false;
  /// Particles at the start of each run, and per second after it.
  int Burst = 0;
  float Rate = 0;

  /// The box, centred on the object, in which they are born.
  Vec2 Area;
  /// Degrees counter-clockwise from the right, and the whole width of the fan around it.
  float Direction = 90;
  float Spread = 360;
  // Ranges.
  Vec2 Lifetime{1, 1};
  Vec2 Speed{1, 1};
  Vec2 Size{0.2f, 0.2f};
  Vec2 Spin;

  Vec2 Gravity;
  /// The share of its speed that a particle loses in a second, roughly.
  float Drag = 0;
  float EndScale = 1;
  Color StartColor;
  Color EndColor;
  /// The shares of a life spent fading in and out.
  float FadeIn = 0;
  float FadeOut = 0.5f;
  /// Particles stay where they were born when the object moves, and so leave a trail.
  bool WorldSpace = false;

  void Describe(Fields& fields);
};

/// Emits and draws particles. It starts whenever it becomes live, unless the template says `PlayOnEnable: false`, and
/// loses its particles when it stops being so. It has a generator of its own and never disturbs the game's draws.
class ParticleEmitter final : public Drawable {
 public:
  static constexpr int kMaxParticles = 2000;

  /// Starts a run, or goes on after a pause.
  void Play();
  /// Live particles go on.
  void StopEmitting() { _isEmitting = false; }
  void Clear() { _particles.clear(); }
  /// Freezes emission and particles until Play.
  void Pause() { _isPaused = true; }

  bool IsEmitting() const { return _isEmitting; }
  bool IsPaused() const { return _isPaused; }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  float Duration() const { return _settings.Duration; }
  /// The longest that a particle lives.
  float StartLifetime() const { return _settings.Lifetime.y; }

  void Describe(Fields& fields) override;

 private:
  struct Particle {
    Vec2 Position;
    Vec2 Velocity;
    float Size;
    float Spin;
    float Lifetime;
    float Age = 0;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame(float delta) override;
  void Draw(DrawList& list) override;

  void Age(float delta);
  void RunEmission(float delta);
  void Emit(int count);

  ParticleSettings _settings;
  bool _playsOnEnable = true;

  std::vector<Particle> _particles;
  Random _random{0};
  float _time = 0;
  float _owed = 0;
  bool _isEmitting = false;
  bool _isPaused = false;
};

}  // namespace lk
