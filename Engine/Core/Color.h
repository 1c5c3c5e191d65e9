#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

/// A colour with straight alpha, each channel from 0 to 1. White by default.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromRgb(std::uint32_t rgb) {
    const auto channel = [rgb](unsigned shift) { return static_cast<float>(rgb >> shift & 0xFFU) / 255; };
    return {channel(16), channel(8), channel(0), 1};
  }

  /// Reads "#RRGGBB", "#RRGGBBAA" (the "#" is optional) or a name of the palette in any letter case.
  static std::optional<Color> Parse(std::string_view text);
  /// The names of the palette, as data files write them: "Text", "Lantern".
  static std::vector<std::string> Names();

  /// "RRGGBB", in capitals.
  std::string ToHexRgb() const;
  std::string ToHexRgba() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color x, float factor) { return {x.r * factor, x.g * factor, x.b * factor, x.a * factor}; }

/// The colours that data files can give by name.
namespace Palette {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kNight = Color::FromRgb(0x0E1626);
inline constexpr Color kPanel = Color::FromRgb(0x1B2740);
inline constexpr Color kEdge = Color::FromRgb(0x3A4C70);
inline constexpr Color kText = Color::FromRgb(0xF2EBDD);
inline constexpr Color kMuted = Color::FromRgb(0x9AA7BF);
inline constexpr Color kLantern = Color::FromRgb(0xFDA012);
inline constexpr Color kGood = Color::FromRgb(0x91B430);
inline constexpr Color kBad = Color::FromRgb(0xEB3A2A);
}  // namespace Palette

}  // namespace lk
