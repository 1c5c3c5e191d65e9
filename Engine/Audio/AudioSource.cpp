/*
 * Holds one voice for the source's own clip and a list of voices for its one-shots; each late
 * frame passes them the present gain and drops those that have ended.
 */
#include "Engine/Audio/AudioSource.h"

namespace lk {
namespace {

/// A cascade of effects would otherwise use up the device's voices and leave none for the music.
constexpr size_t kMaxOneShots = 16;

}  // namespace

void AudioSource::SetClip(const Asset<AudioClip>& clip) {
  // Setting the same clip again leaves it playing.
  if (clip != _clip) _voice.reset();
  _clip = clip;
}

void AudioSource::Play() {
  if (IsLive() && _clip) _voice = Voice::Start(*_clip, _loop, Gain());
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip) {
  if (!IsLive() || !clip) return;
  // New voices go to the back, so the front one is the oldest: the seventeenth one-shot cuts off
  // the first.
  if (_oneShots.size() == kMaxOneShots) _oneShots.erase(_oneShots.begin());
  _oneShots.push_back(Voice::Start(*clip, false, Gain()));
}

void AudioSource::Stop() {
  _voice.reset();
  _oneShots.clear();
}

void AudioSource::Describe(Fields& fields) {
  fields("Clip", _clip);
  fields("Output", _output);
  fields("Volume", _volume);
  fields("Loop", _loop);
  fields("PlayOnEnabled", _playOnEnabled);
}

void AudioSource::OnEnabled() {
  if (_playOnEnabled) Play();
}

void AudioSource::OnLateFrame(float delta) {
  if (!_voice && _oneShots.empty()) return;
  const float gain = Gain();
  if (_voice && !_voice->Update(delta, gain)) _voice.reset();
  std::erase_if(_oneShots, [&](const auto& voice) { return !voice->Update(delta, gain); });
}

// Clamped again because Describe hands out the field itself, past SetVolume. A volume of 0.5 in a
// group with gain 0.1 gives 0.05.
float AudioSource::Gain() const { return Clamp01(_volume) * (_output ? _output->Gain() : 1); }

}  // namespace lk
