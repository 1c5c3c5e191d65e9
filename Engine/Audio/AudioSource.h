#pragma once

#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/Voice.h"
#include "Engine/Scene/Component.h"

namespace lk {

/// Plays its own clip, and one-shots on top of it, into a mixer group. It sounds only while it is live.
class AudioSource final : public Component {
 public:
  const Asset<AudioClip>& Clip() const { return _clip; }
  /// Another clip than the present one stops that from playing.
  void SetClip(const Asset<AudioClip>& clip);

  /// Without a group the source is heard at its own volume.
  const Asset<AudioGroup>& Output() const { return _output; }
  void SetOutput(const Asset<AudioGroup>& output) { _output = output; }

  /// From 0 to 1, for the one-shots too.
  float Volume() const { return _volume; }
  void SetVolume(float volume) { _volume = Clamp01(volume); }

  void SetPlayOnEnabled(bool plays) { _playOnEnabled = plays; }

  /// Starts the source's own clip from its beginning.
  void Play();
  /// An empty clip is ignored.
  void PlayOneShot(const Asset<AudioClip>& clip);
  /// Stops the one-shots too.
  void Stop();
  /// Whether the source's own clip is playing.
  bool IsPlaying() const { return _voice != nullptr; }
  int OneShotCount() const { return static_cast<int>(_oneShots.size()); }

  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  void OnLateFrame(float delta) override;

  float Gain() const;

  Asset<AudioClip> _clip;
  Asset<AudioGroup> _output;
  float _volume = 1;
  bool _loop = false;
  bool _playOnEnabled = false;

  std::unique_ptr<Voice> _voice;
  std::vector<std::unique_ptr<Voice>> _oneShots;
};

}  // namespace lk
