#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/Framework/Pools/Pool.h"

namespace lk {

class MainCore;
class SwitchLogic;

enum class MusicSource { Regular, SpecialLayer0, SpecialLayer1 };

/// The game's sound outputs: the two volumes, the effects, and three looping music layers of which one is heard.
/// A change of layer or of its clip fades the old music out and then the new one in.
class AudioCore final : public AMonoPart<MainCore> {
 public:
  static constexpr float kMinDb = -40;

  /// The decibels for a volume from 0 to 1. Only 0 is silent; the quietest step above it is `kMinDb`.
  static float LerpDb(float volume);
  void SetMusicVolume(float value);
  void SetSoundsVolume(float value);
  /// The player's settings, from 0 to 1.
  float MusicValue() const;
  float SfxValue() const;

  /// The group for other players of effects.
  const Asset<AudioGroup>& SfxOutput() const { return _soundSource->Output(); }
  void PlayOneShotAudio(const Asset<AudioClip>& clip) { _soundSource->PlayOneShot(clip); }

  /// The layer that is heard, or about to be.
  MusicSource CurrentSource() const { return _source; }
  Ref<AudioSource> GetSource(MusicSource source) const;

  /// Makes a layer heard with the clip it has.
  void SwitchSource(MusicSource target);
  /// Makes a layer heard with this clip.
  void PlayLoopClipOnSource(const Asset<AudioClip>& clip, MusicSource target);
  /// Puts a clip on a layer without changing which layer is heard.
  void SetLoopClipOnSource(const Asset<AudioClip>& clip, MusicSource target);
  /// The cross-fade itself; one that is still running snaps to its end first. An empty clip keeps the layer's own.
  void SwitchSourceClip(MusicSource start, MusicSource end, const Asset<AudioClip>& clip);

  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void Disable() override;

  const Asset<AudioClip>& ClipBoundFor(MusicSource layer) const;
  Task<> AwaitSwitch(Task<> fade);
  void CancelSwitch();

  Asset<AudioMixer> _mixer;
  Ref<AudioSource> _soundSource;
  Ref<AudioSource> _regularSource;
  Ref<AudioSource> _specialSource0;
  Ref<AudioSource> _specialSource1;
  float _fadeDuration = 0.4f;

  MusicSource _source = MusicSource::Regular;
  Rented<SwitchLogic> _switchProcess;
};

}  // namespace lk
