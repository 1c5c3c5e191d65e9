#pragma once

#include "Scripts/Cores/Audio/AudioCore.h"

/// The application's AudioCore, reached from MainCore or from any origin under it, such as UIRoot or GameCore.
namespace lk::AudioCoreExtension {

inline Ref<AudioCore> AudioCoreOf(Ref<const IOrigin> origin) { return origin->GetPartUpwards<AudioCore>(); }

inline void PlayOneShot(const Asset<AudioClip>& clip, Ref<const IOrigin> origin) {
  if (clip) AudioCoreOf(origin)->PlayOneShotAudio(clip);
}

inline void SwitchSource(Ref<const IOrigin> origin, MusicSource target) { AudioCoreOf(origin)->SwitchSource(target); }

inline void PlayLoopClipOnSource(const Asset<AudioClip>& clip, Ref<const IOrigin> origin, MusicSource target) {
  AudioCoreOf(origin)->PlayLoopClipOnSource(clip, target);
}

inline void SetLoopClipOnSource(const Asset<AudioClip>& clip, Ref<const IOrigin> origin, MusicSource target) {
  AudioCoreOf(origin)->SetLoopClipOnSource(clip, target);
}

}  // namespace lk::AudioCoreExtension
