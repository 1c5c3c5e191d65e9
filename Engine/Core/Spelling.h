#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lk {

/// The name of `names` that `word` is most likely a misspelling of, or empty when none is close: a third of its letters
/// may differ, or be missing, extra or swapped, and case does not count.
std::string NearestName(std::string_view word, const std::vector<std::string>& names);

/// "; did you mean `name`?" for the nearest name, or empty, to end an error with. Where the word or that name mixes
/// Cyrillic letters with Latin ones, it says so, since the two look the same.
std::string DidYouMean(std::string_view word, const std::vector<std::string>& names);

/// The first Cyrillic letter of a word that has Latin letters too, such as "а" in "mira_аsk"; otherwise empty.
std::string_view CyrillicAmongLatin(std::string_view word);

}  // namespace lk
