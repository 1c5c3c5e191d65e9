#pragma once

#include <memory>

namespace lk {

class AudioClip;

/// One playing of a clip, which falls silent when the voice is destroyed.
class Voice {
 public:
  /// Without a sound output the voice is mute, but lasts as long in game time as the clip would.
  static std::unique_ptr<Voice> Start(const AudioClip& clip, bool isLooping, float gain);

  virtual ~Voice() = default;

  /// To be called once a frame. False when the clip has played to its end.
  virtual bool Update(float delta, float gain) = 0;
};

}  // namespace lk
