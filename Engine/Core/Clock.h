#pragma once

#include <cstdint>

namespace lk {

/// Game time: the sum of the frames' deltas, never the wall clock.
class Clock {
 public:
  /// Seconds since the application started.
  static double Now() { return _now; }
  /// The length of the current frame in seconds.
  static float Delta() { return _delta; }
  static std::uint64_t Frame() { return _frame; }

  static void BeginFrame(float delta) {
    _delta = delta;
    _now += delta;
    ++_frame;
  }

 private:
  static inline double _now = 0;
  static inline float _delta = 0;
  static inline std::uint64_t _frame = 0;
};

}  // namespace lk
