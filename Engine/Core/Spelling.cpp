/*
 * Finds the known name closest to a mistyped word and phrases the hint that ends an error message.
 * DidYouMean takes a candidate from NearestName, which measures the edit distance to names of a
 * similar length, and then has CyrillicAmongLatin look at both the word and the candidate.
 * Distances count bytes, so a two-byte Cyrillic letter in place of a Latin one costs two edits.
 */
#include "Engine/Core/Spelling.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "Engine/Core/Format.h"

namespace lk {
namespace {

bool SameLetter(char left, char right) {
  return std::tolower(static_cast<unsigned char>(left)) == std::tolower(static_cast<unsigned char>(right));
}

/// The edits from one to the other, a swap of two neighbours counting as one.
size_t Distance(std::string_view from, std::string_view to) {
  // Three rows of the edit table are enough: `previous` is one letter back, and `before` is two
  // back, which only the swap needs.
  std::vector<size_t> before(to.size() + 1);
  std::vector<size_t> previous(to.size() + 1);
  std::vector<size_t> current(to.size() + 1);
  std::iota(previous.begin(), previous.end(), 0);
  for (size_t i = 1; i <= from.size(); ++i) {
    current[0] = i;
    for (size_t j = 1; j <= to.size(); ++j) {
      const size_t change = SameLetter(from[i - 1], to[j - 1]) ? 0 : 1;
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
      // From "form" to "from", the swapped pair costs before[1] + 1 = 1, where two changes would
      // cost 2.
      if (i > 1 && j > 1 && SameLetter(from[i - 1], to[j - 2]) && SameLetter(from[i - 2], to[j - 1])) {
        current[j] = std::min(current[j], before[j - 2] + 1);
      }
    }
    // After both swaps `previous` holds the row just filled and `current` the oldest one, free to
    // be overwritten. An empty `from` leaves the first row, so the result is the length of `to`.
    before.swap(previous);
    previous.swap(current);
  }
  return previous[to.size()];
}

}  // namespace

std::string NearestName(std::string_view word, const std::vector<std::string>& names) {
  // No name is this long, and a mistake in a damaged file must not cost more than its size.
  constexpr size_t kLongestName = 96;
  if (word.size() > kLongestName) return {};
  // A word of nine letters may be three edits away, one of up to five letters only one.
  const size_t allowed = std::max<size_t>(1, word.size() / 3);
  std::string nearest;
  size_t best = allowed + 1;
  for (const std::string& name : names) {
    // The distance is never smaller than the difference in length, so this skips the costly table
    // without losing a candidate.
    const size_t gap = name.size() > word.size() ? name.size() - word.size() : word.size() - name.size();
    if (name == word || gap > allowed) continue;
    // The first of equally near names wins. A distance as large as the name itself means that
    // nothing matched: "x" is no misspelling of "a".
    if (const size_t distance = Distance(word, name); distance < best && distance < name.size()) {
      best = distance;
      nearest = name;
    }
  }
  return nearest;
}

std::string DidYouMean(std::string_view word, const std::vector<std::string>& names) {
  const std::string nearest = NearestName(word, names);
  const auto mixed = [](std::string_view which, std::string_view name) {
    const std::string_view letter = CyrillicAmongLatin(name);
    return letter.empty()
               ? ""
               : Format(" {} holds the Cyrillic letter '{}', which only looks like a Latin one", which, letter);
  };
  std::string said = nearest.empty() ? "" : Format("; did you mean '{}'?{}", nearest, mixed("That one", nearest));
  // The text from `mixed` begins with a space, so it follows the question as it is, but needs a
  // semicolon when there is no question before it.
  if (const std::string written = mixed(Format("'{}'", word), word); !written.empty()) {
    said += nearest.empty() ? ";" + written : written;
  }
  return said;
}

std::string_view CyrillicAmongLatin(std::string_view word) {
  const bool hasLatin =
      std::ranges::any_of(word, [](char letter) { return std::isalpha(static_cast<unsigned char>(letter)) != 0; });
  // The Cyrillic letters are U+0400 to U+04FF, whose UTF-8 begins with one of these four bytes.
  for (size_t at = 0; hasLatin && at + 1 < word.size(); ++at) {
    const auto lead = static_cast<unsigned char>(word[at]);
    // Later bytes of a UTF-8 sequence lie between 0x80 and 0xBF, so they are never taken for a
    // lead byte.
    if (lead >= 0xD0 && lead <= 0xD3) return word.substr(at, 2);
  }
  return {};
}

}  // namespace lk
