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

}  // namespace lk
