/*
 * Sets the mixer's volumes and decides which music layer is heard. Requests for a layer or clip
 * compare themselves with _source and ClipBoundFor, and those that need a fade end in
 * SwitchSourceClip. That rents a SwitchLogic, which is held in _switchProcess until the fade
 * finishes or is cancelled, so at most one fade is current.
 */
#include "Scripts/Cores/Audio/AudioCore.h"

#include "Scripts/Cores/Audio/SwitchLogic.h"
#include "Scripts/Cores/Settings/GameSettingsCore.h"

namespace lk {

// A volume of 0.5 gives -20 dB and 1 gives 0 dB. Zero is handled apart, because the interpolation
// would stop at kMinDb, which is not silence.
float AudioCore::LerpDb(float volume) { return volume > 0 ? Lerp(kMinDb, 0.0f, volume) : AudioMixer::kSilence; }

void AudioCore::SetMusicVolume(float value) { _mixer->SetParameter("MusicVol", LerpDb(value)); }

void AudioCore::SetSoundsVolume(float value) { _mixer->SetParameter("SoundVol", LerpDb(value)); }

float AudioCore::MusicValue() const {
  // The setting counts in hundredths, so 50 becomes 0.5; the cast comes first to keep the
  // fraction.
  return static_cast<float>(OriginParts().GetPart<GameSettingsCore>()->Settings()->MusicVolume()) / 100;
}

float AudioCore::SfxValue() const {
  return static_cast<float>(OriginParts().GetPart<GameSettingsCore>()->Settings()->SfxVolume()) / 100;
}

Ref<AudioSource> AudioCore::GetSource(MusicSource source) const {
  switch (source) {
    case MusicSource::Regular:
      return _regularSource;
    case MusicSource::SpecialLayer0:
      return _specialSource0;
    case MusicSource::SpecialLayer1:
      return _specialSource1;
  }
  throw std::out_of_range("source");
}

void AudioCore::SwitchSource(MusicSource target) {
  if (target != _source) SwitchSourceClip(_source, target, {});
}

void AudioCore::PlayLoopClipOnSource(const Asset<AudioClip>& clip, MusicSource target) {
  // Asking again for the clip that is already heard or on its way in does nothing, so the music is
  // not restarted.
  if (target != _source || clip != ClipBoundFor(target)) SwitchSourceClip(_source, target, clip);
}

void AudioCore::SetLoopClipOnSource(const Asset<AudioClip>& clip, MusicSource target) {
  if (clip == ClipBoundFor(target)) return;
  // The layer in use fades out, takes the clip and fades in again, with the same source as both
  // start and end. Another layer gets its clip at once, without a fade.
  if (target == _source) return SwitchSourceClip(target, target, clip);
  GetSource(target)->SetClip(clip);
  GetSource(target)->Play();
}

void AudioCore::SwitchSourceClip(MusicSource start, MusicSource end, const Asset<AudioClip>& clip) {
  const Ref<AudioSource> startSource = GetSource(start);
  const Ref<AudioSource> endSource = GetSource(end);
  // The old fade has to snap to its end before the new one reads the volumes and _switchProcess is
  // replaced.
  CancelSwitch();
  _source = end;
  _switchProcess = Pool<SwitchLogic>::Get();
  AwaitSwitch(_switchProcess->SwitchSourceClip(startSource, endSource, clip, _fadeDuration)).Forget();
}

void AudioCore::Describe(Fields& fields) {
  fields("_mixer", _mixer);
  fields("_soundSource", _soundSource);
  fields("_regularSource", _regularSource);
  fields("_specialSource0", _specialSource0);
  fields("_specialSource1", _specialSource1);
  fields("_fadeDuration", _fadeDuration);
}

void AudioCore::Enable() {
  SetMusicVolume(MusicValue());
  SetSoundsVolume(SfxValue());
}

void AudioCore::Disable() {
  // First, because snapping a fade starts its clip.
  CancelSwitch();
  for (const auto& source : {_soundSource, _regularSource, _specialSource0, _specialSource1}) source->Stop();
}

const Asset<AudioClip>& AudioCore::ClipBoundFor(MusicSource layer) const {
  // While the old clip fades out, it is the one on its way in that counts.
  const bool isChanging = _switchProcess && layer == _source && !_switchProcess->Clip().IsEmpty();
  return isChanging ? _switchProcess->Clip() : GetSource(layer)->Clip();
}

Task<> AudioCore::AwaitSwitch(Task<> fade) {
  co_await fade;
  // Once the logic is returned, ClipBoundFor reads the clip from the source itself again.
  _switchProcess.Dispose();
}

void AudioCore::CancelSwitch() {
  // Cancel needs the sources and the clip, which the logic's Clean empties, so it goes before
  // Dispose.
  if (_switchProcess) _switchProcess->Cancel();
  _switchProcess.Dispose();
}

}  // namespace lk
