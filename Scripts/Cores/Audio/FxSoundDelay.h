#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

namespace lk {

class AudioSource;

/// Plays a source's clip once, some time after its object first becomes active.
class FxSoundDelay final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnFirstFrame() override { PlayLater().Forget(); }

  Task<> PlayLater();

  /// Left out, it is the source on the same object.
  Ref<AudioSource> _audioSource;
  float _delay = 0;
};

}  // namespace lk
