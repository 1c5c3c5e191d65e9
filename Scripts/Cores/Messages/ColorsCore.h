/*
 * Defines the colours for texts and wraps a string in a colour tag. Some colours come from the
 * shared palette and follow its changes; the others are fixed here.
 */
#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Color.h"
#include "Engine/Core/Format.h"

/// The named colours of the game's texts.
namespace lk::ColorsCore {

inline constexpr Color Hide = Palette::kClear;
inline constexpr Color Red = Palette::kBad;
inline constexpr Color Green = Palette::kGood;
inline constexpr Color Yellow = Color::FromRgb(0xFFDD3D);
inline constexpr Color LightYellow = Color::FromRgb(0xFFF396);
inline constexpr Color Orange = Palette::kLantern;
inline constexpr Color Blue = Color::FromRgb(0x52BAF5);

inline std::string ColorizeString(std::string_view value, Color color) {
  // The hex digits include alpha, so a colour's transparency reaches the markup too. The value
  // goes in unchanged, and an empty one still yields a pair of tags.
  return Format("<color=#{}>{}</color>", color.ToHexRgba(), value);
}

}  // namespace lk::ColorsCore
