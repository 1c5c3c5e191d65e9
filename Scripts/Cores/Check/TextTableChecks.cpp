#include <algorithm>

#include "Engine/Core/Format.h"
#include "Engine/Core/Spelling.h"
#include "Scripts/Cores/Check/Content.h"
#include "Scripts/Cores/Check/ContentCheck.h"

namespace lk::ContentCheck {
namespace {

/// Lines that are no entry, keys written twice, texts cut short, and keys that a language lacks.
void CheckTables(const Content& content, Slips& slips) {
  for (const std::string& slip : LocalizationPack::CheckTables(content.assets / "Localization")) {
    slips.push_back(Format("{}/{}", content.assets.filename().string(), slip));
  }
}

/// What the player would see as it stands: stray quotes, and bracketed words that are no special word.
void CheckTextWords(const Content& content, Slips& slips) {
  const std::vector<std::string>& words = content.specialWords;
  for (const Language& language : content.languages) {
    for (const auto& [key, text, place, pack] : language.lines) {
      if (std::ranges::count(text, '"') % 2 != 0) {
        slips.push_back(Format("{}: {}: a '\"' is never closed, and the player would see it", place, key));
      }
      for (size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
        const size_t close = text.find_first_of("[]", open + 1);
        if (close == std::string::npos || text[close] != ']') continue;
        const std::string word = text.substr(open, close - open + 1);
        if (std::ranges::find(words, word) != words.end()) continue;
        slips.push_back(
            Format("{}: {}: {} is no special word, and the player would see it as it stands; the words are {}{}", place,
                   key, word, JoinTexts(words), DidYouMean(word, words)));
      }
    }
  }
}

const Listed kTables(&CheckTables);
const Listed kWords(&CheckTextWords);

}  // namespace
}  // namespace lk::ContentCheck
