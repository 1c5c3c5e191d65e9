#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Object.h"

namespace lk {

/// A source of texts for the bracketed placeholders of dialog lines.
class ISpecialWordContainer : public virtual Object {
 public:
  /// The key includes its brackets. An unknown key comes back as it is.
  virtual std::string GetSpecialWord(std::string_view key) const = 0;
};

/// A word as it goes into a shown text. The player may type or paste anything, a mark that turns the reading
/// direction included, so the word is set apart: whichever way it reads, the text around it reads as written. A word
/// from a file that no field has checked keeps to what a field would have taken.
std::string IsolatedWord(std::string_view word);

}  // namespace lk
