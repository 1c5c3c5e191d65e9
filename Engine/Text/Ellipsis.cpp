#include "Engine/Text/Ellipsis.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Utf8.h"
#include "Engine/Text/TextBoundaries.h"
#include "Engine/Text/TextLayout.h"

namespace lk {
namespace {

constexpr std::string_view kEllipsis = "…";

/// The text up to the shown character `count`, tags before it included, and the ellipsis. A cut that falls inside a
/// flag or a letter with its marks moves back to the cluster's start, so that no half of one shows.
std::string CutBefore(std::string_view text, std::span<const CharacterBox> characters,
                      std::span<const uint8_t> boundaries, size_t count) {
  while (count > 0 && count < boundaries.size() && (boundaries[count] & TextBoundaries::kClusterStart) == 0) --count;
  const size_t end = count < characters.size() ? Utf8::OffsetOf(text, characters[count].SourceIndex) : text.size();
  std::string cut(text.substr(0, end));
  while (!cut.empty() && (cut.back() == ' ' || cut.back() == '\n')) cut.pop_back();
  return cut += kEllipsis;
}

}  // namespace

bool EndWithEllipsis(TextLayout& layout, Rect box) {
  if (!layout.Overflows()) return false;
  const std::string text = layout.Text();
  // Nothing from the first character that starts past the box's right or bottom edge can stay, which keeps the search
  // short however long the text. The layout's own list changes with each try.
  const std::span<const CharacterBox> all = layout.Characters();
  const auto past = std::ranges::find_if(all, [&](const CharacterBox& character) {
    return character.Box.min.x >= box.max.x || character.Box.max.y <= box.min.y;
  });
  const std::vector<CharacterBox> characters(all.begin(), past == all.end() ? past : past + 1);
  // Where a cluster starts depends on what comes before, and on the one code point at that place.
  std::vector<uint8_t> boundaries;
  TextBoundaries::Find(Utf8::Decode(Utf8::Substring(layout.PlainText(), 0, characters.size() + 1)), boundaries);

  size_t fits = 0;
  size_t tooMany = static_cast<size_t>(past - all.begin()) + 1;
  while (tooMany - fits > 1) {
    const size_t middle = fits + (tooMany - fits) / 2;
    layout.SetText(CutBefore(text, characters, boundaries, middle));
    (layout.Overflows() ? tooMany : fits) = middle;
  }
  layout.SetText(CutBefore(text, characters, boundaries, fits));
  return true;
}

}  // namespace lk
