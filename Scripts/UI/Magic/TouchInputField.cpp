/*
 * Reduces a finished drag to one of four directions by its longer axis, or to nothing while
 * neither axis exceeds the threshold.
 */
#include "Scripts/UI/Magic/TouchInputField.h"

#include <algorithm>
#include <cmath>

#include "Engine/Serialization/Codecs.h"

namespace lk {

std::optional<KeyDirection> TouchInputField::DirectionOf(Vec2 swipe) const {
  if (std::max(std::abs(swipe.x), std::abs(swipe.y)) <= _threshold) return std::nullopt;
  // A tie goes to the vertical axis: with a threshold of 20, (30, 30) gives Up and (20, 5) gives
  // nothing.
  if (std::abs(swipe.x) > std::abs(swipe.y)) return swipe.x > 0 ? KeyDirection::Right : KeyDirection::Left;
  return swipe.y > 0 ? KeyDirection::Up : KeyDirection::Down;
}

void TouchInputField::Describe(Fields& fields) { fields("_threshold", _threshold); }

}  // namespace lk
