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

/// The isolates that the text opens and leaves open.
int OpenIsolates(std::string_view text) {
  int open = 0;
  for (size_t offset = 0; offset < text.size();) {
    const char32_t codePoint = Utf8::Next(text, offset);
    if (codePoint >= 0x2066 && codePoint <= 0x2068) ++open;
    if (codePoint == 0x2069 && open > 0) --open;
  }
  return open;
}

/// The text up to the shown character `count`, tags before it included, and the ellipsis. A cut inside a word set
/// apart, such as a name, closes it first, so that the ellipsis stands at the line's end whichever way the word reads.
std::string CutBefore(std::string_view text, std::span<const CharacterBox> characters, size_t count) {
  const size_t end = count < characters.size() ? Utf8::OffsetOf(text, characters[count].SourceIndex) : text.size();
  std::string cut(text.substr(0, end));
  while (!cut.empty() && (cut.back() == ' ' || cut.back() == '\n')) cut.pop_back();
  for (int open = OpenIsolates(cut); open > 0; --open) Utf8::Append(cut, 0x2069);
  return cut += kEllipsis;
}

/// The first character that no cut can keep: one on a line below the box, or one that takes a line past its width
/// with what comes before it on that line. Widths are summed in the order of the text, since a line's first
/// characters may stand at its right end when they read right to left.
size_t FirstThatCannotStay(std::span<const CharacterBox> characters, Rect box) {
  float width = 0;
  for (size_t index = 0; index < characters.size(); ++index) {
    const CharacterBox& character = characters[index];
    if (character.Box.max.y <= box.min.y) return index;
    const bool isOnTheSameLine = index > 0 && characters[index - 1].Line == character.Line;
    width = (isOnTheSameLine ? width : 0) + character.Box.Width();
    if (width > box.Width()) return index;
  }
  return characters.size();
}

}  // namespace

bool EndWithEllipsis(TextLayout& layout, Rect box) {
  if (!layout.Overflows()) return false;
  const std::string text = layout.Text();
  // Nothing from the first character that cannot stay on, which keeps the search short however long the text. The
  // layout's own list changes with each try.
  const std::span<const CharacterBox> all = layout.Characters();
  const auto past = all.begin() + static_cast<ptrdiff_t>(FirstThatCannotStay(all, box));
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
