/*
 * Runs a fade in two halves, one after the other: the start source goes to 0, the clip is put on
 * the end source, and that goes to 1. Both halves share one token, so a single cancel covers them.
 */
#include "Scripts/Cores/Audio/SwitchLogic.h"

#include "Engine/Tasks/Waits.h"

namespace lk {

Task<> SwitchLogic::SwitchSourceClip(Ref<AudioSource> start, Ref<AudioSource> end, Asset<AudioClip> clip,
                                     float duration) {
  _startSource = start;
  _endSource = end;
  _clip = clip;
  const CancellationToken token = _tokenSource.Restart();
  co_await DoFadeSource(start, 0, duration, token);
  StartClip();
  co_await DoFadeSource(end, 1, duration, token);
}

void SwitchLogic::Cancel() {
  _tokenSource.Cancel();
  StartClip();
  _startSource->SetVolume(0);
  // The end source is set last, because it may be the same as the start source and must finish at
  // full volume.
  _endSource->SetVolume(1);
}

void SwitchLogic::Clean() {
  _tokenSource.Cancel();
  _startSource = _endSource = {};
  _clip = {};
}

Task<> SwitchLogic::DoFadeSource(Ref<AudioSource> source, float target, float duration, CancellationToken token) {
  while (source->Volume() != target) {
    // With a duration of 0.4, a frame of 0.1 seconds moves the volume by 0.25, so a full fade
    // takes four frames and one from 0.5 takes two. A duration of 0 jumps to the target.
    source->SetVolume(duration > 0 ? MoveTowards(source->Volume(), target, Clock::Delta() / duration) : target);
    co_await NextFrame(token);
  }
}

void SwitchLogic::StartClip() const {
  if (_clip.IsEmpty()) return;
  _endSource->SetClip(_clip);
  // Cancel can come here again after the clip has started, and a source that is playing is not
  // started twice.
  if (!_endSource->IsPlaying()) _endSource->Play();
}

}  // namespace lk
