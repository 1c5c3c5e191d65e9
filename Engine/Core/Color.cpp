/*
 * Turns text into a color and back, trying the table of names first and hexadecimal digits after
 * that.
 */
#include "Engine/Core/Color.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "Engine/Core/Format.h"
#include "Engine/Core/Math.h"

namespace lk {
namespace {

// Names must be in lower case, because Parse lowers just the text it is given, and not empty,
// because Names capitalizes the first letter.
constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", Palette::kWhite},     {"black", Palette::kBlack}, {"clear", Palette::kClear}, {"night", Palette::kNight},
    {"panel", Palette::kPanel},     {"edge", Palette::kEdge},   {"text", Palette::kText},   {"muted", Palette::kMuted},
    {"lantern", Palette::kLantern}, {"good", Palette::kGood},   {"bad", Palette::kBad}};

int ToByte(float channel) { return RoundToInt(Clamp01(channel) * 255); }

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (const auto& [name, color] : kNamedColors) {
    if (std::ranges::equal(text, name, {}, lower)) return color;
  }

  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint32_t digits = 0;
  const char* end = text.data() + text.size();
  // Stopping before the end means that some character is no hexadecimal digit. Eight digits just
  // fill the 32 bits, so the number cannot overflow.
  if (std::from_chars(text.data(), end, digits, 16).ptr != end) return std::nullopt;
  if (text.size() == 6) return FromRgb(digits);
  // The last two digits are the alpha: FF800080 splits into the color FF8000 and 0x80, which is
  // 128 / 255 or about 0.5.
  return FromRgb(digits >> 8U).WithAlpha(static_cast<float>(digits & 0xFFU) / 255);
}

std::vector<std::string> Color::Names() {
  std::vector<std::string> names;
  for (const auto& [name, color] : kNamedColors) {
    std::string& written = names.emplace_back(name);
    written.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(written.front())));
  }
  return names;
}

std::string Color::ToHexRgb() const { return Format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b)); }

// Gives eight digits in upper case without a '#', a form that Parse reads back.
std::string Color::ToHexRgba() const { return Format("{}{:02X}", ToHexRgb(), ToByte(a)); }

}  // namespace lk
