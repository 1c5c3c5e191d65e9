#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Framework/Pools/Pool.h"

namespace lk {

/// One cross-fade between music layers. Going back to its pool stops it.
class SwitchLogic final : public IPoolable {
 public:
  /// Fades `start` out, puts the clip, if any, on `end` and fades that in. `duration` is for each half at full scale.
  Task<> SwitchSourceClip(Ref<AudioSource> start, Ref<AudioSource> end, Asset<AudioClip> clip, float duration);
  /// Jumps to the end.
  void Cancel();

  const Asset<AudioClip>& Clip() const { return _clip; }

  void Clean() override;

 private:
  static Task<> DoFadeSource(Ref<AudioSource> source, float target, float duration, CancellationToken token);
  void StartClip() const;

  Ref<AudioSource> _startSource;
  Ref<AudioSource> _endSource;
  Asset<AudioClip> _clip;
  CancellationSource _tokenSource;
};

}  // namespace lk
