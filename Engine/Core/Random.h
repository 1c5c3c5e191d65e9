#pragma once

#include <cstdint>

#include "Engine/Core/Vec2.h"

namespace lk {

/// A pseudo-random sequence that depends only on its seed and is the same on every platform.
/// Every integer or float draw takes exactly one step.
class Random {
 public:
  /// An unseeded generator: each one gives a different sequence.
  Random();
  explicit Random(int seed);

  /// The generator behind unseeded draws, and the source of the unseeded generators' seeds.
  /// Assigning a seeded one to it makes a whole run repeatable.
  static Random& Global();

  /// From 0 up to, but without, the largest int.
  int Next();
  /// From `min` up to, but without, `max`; `min` when they are equal. Throws std::invalid_argument when max < min.
  int Next(int min, int max);
  /// From 0 up to, but without, 1.
  float NextFloat();
  float NextFloat(float min, float max) { return min + (max - min) * NextFloat(); }
  /// A point inside the unit sphere, seen from the front. Takes three steps.
  Vec2 InsideUnitSphere();

  /// Passes over `draws` draws in constant time.
  void Skip(std::uint64_t draws);

 private:
  std::uint64_t Step();

  std::uint64_t _state;
};

}  // namespace lk
