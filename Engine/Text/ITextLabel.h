#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Object.h"

namespace lk {

/// A label, be it in the interface or in the world.
class ITextLabel : public virtual Object {
 public:
  virtual const std::string& Text() const = 0;
  virtual void SetText(std::string_view text) = 0;
};

}  // namespace lk
