/*
 * Simulates particles and draws each as a sprite. OnFrame ages the existing particles before
 * RunEmission adds new ones, so a newborn keeps age 0 until the next frame. When `_time` reaches
 * the duration, a run starts over if it loops; otherwise emission stops and the living particles
 * finish. Emit and Draw must read `WorldSpace` in opposite ways, so that the owner's transform is
 * applied exactly once.
 */
#include "Engine/Graphics/ParticleEmitter.h"

#include "Engine/Graphics/Shapes.h"
#include "Engine/Scene/SceneObject.h"

namespace lk {
namespace {

/// Rises from 0 to 1 over the first `length` of `progress`.
float Ramp(float progress, float length) { return length > 0 ? Clamp01(progress / length) : 1; }

}  // namespace

void ParticleSettings::Describe(Fields& fields) {
  fields("Sprite", Picture);
  fields("Blend", Blending);
  fields("Duration", Duration);
  fields("Loop", Loop);
  fields("Burst", Burst);
  fields("Rate", Rate);
  fields("Area", Area);
  fields("Direction", Direction);
  fields("Spread", Spread);
  fields("Lifetime", Lifetime);
  fields("Speed", Speed);
  fields("Size", Size);
  fields("Spin", Spin);
  fields("Gravity", Gravity);
  fields("Drag", Drag);
  fields("EndScale", EndScale);
  fields("StartColor", StartColor);
  fields("EndColor", EndColor);
  fields("FadeIn", FadeIn);
  fields("FadeOut", FadeOut);
  fields("WorldSpace", WorldSpace);
  // A template that gives only the start colour gets particles of one constant colour.
  if (fields.Has("StartColor") && !fields.Has("EndColor")) EndColor = StartColor;
  fields.Require(Duration > 0 && Lifetime.x > 0 && Lifetime.x <= Lifetime.y,
                 "Duration must be above 0, and Lifetime a range above 0");
}

void ParticleEmitter::Play() {
  // Resumes only if the pause held something back; a paused emitter with no emission and no
  // particles falls through and starts a new run.
  if (std::exchange(_isPaused, false) && (_isEmitting || !_particles.empty())) return;
  if (std::exchange(_isEmitting, true)) return;
  static int runs = 0;
  // The counter is shared by all emitters, so each run gets its own seed, and the same order of
  // starts repeats the same seeds.
  _random = Random(++runs);
  _time = _owed = 0;
  // Burst 10, rate 20 and a longest life of 2 reserve 10 + 21 * 3 = 73 places.
  const float most = static_cast<float>(_settings.Burst) + (_settings.Rate + 1) * (StartLifetime() + 1);
  _particles.reserve(std::clamp(CeilToInt(most), 0, kMaxParticles));
}

void ParticleEmitter::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("PlayOnEnable", _playsOnEnable);
  _settings.Describe(fields);
}

void ParticleEmitter::OnEnabled() {
  if (_playsOnEnable) Play();
}

void ParticleEmitter::OnDisabled() {
  _isEmitting = _isPaused = false;
  Clear();
}

void ParticleEmitter::OnFrame(float delta) {
  if (_isPaused || delta <= 0) return;
  Age(delta);
  if (_isEmitting) RunEmission(delta);
}

void ParticleEmitter::Age(float delta) {
  // The exponential makes the loss of speed independent of the frame rate: two half frames keep
  // the same share as one whole frame.
  const float keptSpeed = std::exp(-_settings.Drag * delta);
  for (Particle& particle : _particles) {
    particle.Age += delta;
    particle.Velocity = (particle.Velocity + _settings.Gravity * delta) * keptSpeed;
    particle.Position += particle.Velocity * delta;
  }
  // Leaves only ages below the lifetime, so `progress` in Draw stays under 1.
  std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

// The burst waits for the first frame, because an effect is often started first and put in its place afterwards.
void ParticleEmitter::RunEmission(float delta) {
  // A time of 0 marks the start of a run, and of each new round of a loop.
  if (_time == 0) Emit(_settings.Burst);
  // Fractions carry over: at rate 20 and 0.016 seconds a frame adds 0.32, so the fourth frame
  // reaches 1.28, emits one and keeps 0.28. Without a loop, time past the end of the run is not
  // counted.
  _owed += _settings.Rate * (_settings.Loop ? delta : std::min(delta, Duration() - _time));
  Emit(FloorToInt(_owed));
  _owed -= std::floor(_owed);
  _time += delta;
  if (_time < Duration()) return;
  // Exactly 0 and not the overshoot, because the burst tests for 0.
  _time = 0;
  _isEmitting = _settings.Loop;
}

void ParticleEmitter::Emit(int count) {
  const auto within = [this](Vec2 range) { return _random.NextFloat(range.x, range.y); };
  const Vec2 eitherSide{-0.5f, 0.5f};
  const Affine space = _settings.WorldSpace ? Owner().LocalToWorld() : Affine();
  // Particles above the limit are dropped and not made up for later.
  for (int i = 0; i < count && ParticleCount() < kMaxParticles; ++i) {
    // Direction 90 with spread 60 gives angles from 60 to 120 degrees.
    const float angle = ToRadians(_settings.Direction + _settings.Spread * within(eitherSide));
    _particles.push_back({space.Point(_settings.Area * Vec2{within(eitherSide), within(eitherSide)}),
                          space.Vector(Vec2{std::cos(angle), std::sin(angle)} * within(_settings.Speed)),
                          within(_settings.Size), within(_settings.Spin), within(_settings.Lifetime)});
  }
}

void ParticleEmitter::Draw(DrawList& list) {
  const Sprite& sprite = _settings.Picture ? *_settings.Picture : Shapes::Glow();
  const Affine space = _settings.WorldSpace ? Affine() : Owner().LocalToWorld();
  // One unit wide with the picture's proportions, so a particle's size is its width: 64 by 32
  // pixels become 1 by 0.5.
  const Rect shape = Rect::FromCenter({}, sprite.Size() / sprite.Size().x);
  for (const Particle& particle : _particles) {
    const float progress = particle.Age / particle.Lifetime;
    const float size = particle.Size * Lerp(1.0f, _settings.EndScale, progress);
    Color color = Lerp(_settings.StartColor, _settings.EndColor, progress);
    // With the default fades, a particle at 0.75 of its life has Ramp(0.25, 0.5), half its alpha.
    color.a *= Ramp(progress, _settings.FadeIn) * Ramp(1 - progress, _settings.FadeOut);
    list.SetTransform(space * Affine::From(particle.Position, particle.Spin * particle.Age, {size, size}));
    list.AddSprite(sprite, shape, color, _settings.Blending);
  }
}

}  // namespace lk
