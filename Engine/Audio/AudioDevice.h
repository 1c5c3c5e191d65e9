#pragma once

#include <memory>
#include <vector>

namespace lk {

/// The sound output. There is at most one, open for as long as its opener or a playing voice holds it; without one
/// the game plays on in silence.
class AudioDevice {
 public:
  static constexpr int kLoopbackRate = 32000;

  /// The system's speakers; null on a machine without any.
  static std::shared_ptr<AudioDevice> Open();
  /// An output that plays nothing and mixes only when Render asks, so that what would be heard can be measured.
  static std::shared_ptr<AudioDevice> OpenLoopback();
  static std::shared_ptr<AudioDevice> Current();

  virtual ~AudioDevice() = default;

  /// The next stretch of a loopback device's output, in mono.
  virtual std::vector<float> Render(float seconds) = 0;
};

}  // namespace lk
