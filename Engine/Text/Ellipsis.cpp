#include "Engine/Text/Ellipsis.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Utf8.h"
#include "Engine/Text/TextLayout.h"

namespace lk {
namespace {

constexpr std::string_view kEllipsis = "…";

/// The text up to the shown character `count`, tags before it included, and the ellipsis.
std::string CutBefore(std::string_view text, std::span<const CharacterBox> characters, size_t count) {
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
  // The text is cut between clusters, so that no half of a flag and no letter without its marks shows.
  std::vector<size_t> cuts;
  const auto last = static_cast<int>(past - all.begin());
  for (int cut = 0; cut <= last; cut = layout.NextCluster(cut)) cuts.push_back(static_cast<size_t>(cut));

  size_t fits = 0;
  size_t tooMany = cuts.size();
  while (tooMany - fits > 1) {
    const size_t middle = fits + (tooMany - fits) / 2;
    layout.SetText(CutBefore(text, characters, cuts[middle]));
    (layout.Overflows() ? tooMany : fits) = middle;
  }
  layout.SetText(CutBefore(text, characters, cuts[fits]));
  return true;
}

}  // namespace lk
