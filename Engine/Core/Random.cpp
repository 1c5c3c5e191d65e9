/*
 * Derives every draw from one 64-bit counter, which Step advances and Mix scrambles.
 */
#include "Engine/Core/Random.h"

#include <limits>
#include <random>
#include <stdexcept>

#include "Engine/Core/Format.h"

namespace lk {
namespace {

// SplitMix64: the state is a plain counter, which is what lets Skip jump.
constexpr std::uint64_t kIncrement = 0x9E3779B97F4A7C15;

constexpr std::uint64_t Mix(std::uint64_t bits) {
  bits = (bits ^ bits >> 30U) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27U) * 0x94D049BB133111EB;
  return bits ^ bits >> 31U;
}

}  // namespace

// Takes a step of the global generator, so creating one shifts the global sequence.
Random::Random() : _state(Global().Step()) {}

Random::Random(int seed) : _state(Mix(static_cast<std::uint32_t>(seed))) {}

Random& Random::Global() {
  static Random global(static_cast<int>(std::random_device()()));
  return global;
}

int Random::Next() { return Next(0, std::numeric_limits<int>::max()); }

int Random::Next(int min, int max) {
  if (max < min) throw std::invalid_argument(Format("cannot draw a number from {} to {}", min, max));
  // Widened first, because max - min can exceed an int.
  const auto range = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // The product's high 64 bits scale the step to 0 up to range - 1: with range 10, a step of 2^63
  // gives 5. An empty range gives 0, yet still uses a step.
  const auto offset = static_cast<std::int64_t>(static_cast<__uint128_t>(Step()) * range >> 64U);
  return static_cast<int>(min + offset);
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
float Random::NextFloat() { return static_cast<float>(Step() >> 40U) * 0x1p-24F; }

Vec2 Random::InsideUnitSphere() {
  const float depth = NextFloat(-1, 1);
  const float angle = NextFloat(0, 2 * kPi);
  // The cube root spreads points evenly through the volume.
  const float radius = std::cbrt(NextFloat()) * std::sqrt(1 - depth * depth);
  return Vec2{std::cos(angle), std::sin(angle)} * radius;
}

void Random::Skip(std::uint64_t draws) { _state += draws * kIncrement; }

std::uint64_t Random::Step() { return Mix(_state += kIncrement); }

}  // namespace lk
