/*
 * Turns off the source's own start on enabling, then waits for _delay from the first frame and
 * plays the clip once. Without a source nothing is played.
 */
#include "Scripts/Cores/Audio/FxSoundDelay.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Waits.h"

namespace lk {

void FxSoundDelay::Describe(Fields& fields) {
  fields("_audioSource", _audioSource);
  fields("_delay", _delay);
}

void FxSoundDelay::OnCreated() {
  if (!_audioSource) _audioSource = Owner().GetComponent<AudioSource>();
  if (_audioSource) _audioSource->SetPlayOnEnabled(false);
}

Task<> FxSoundDelay::PlayLater() {
  // The token ties the wait to this component's life, so a destroyed one does not go on to play.
  co_await Delay(_delay, DestroyToken());
  if (_audioSource) _audioSource->PlayOneShot(_audioSource->Clip());
}

}  // namespace lk
