#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Object.h"

namespace lk {

/// A source of texts. An empty key gives an empty text, and an unknown one gives itself.
class ILocalizationContainer : public virtual Object {
 public:
  virtual std::string GetLoc(std::string_view key) const = 0;
};

}  // namespace lk
