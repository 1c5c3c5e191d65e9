#pragma once

#include <stdexcept>
#include <string>

#include "Engine/Core/TypeName.h"

namespace lk {

/// Ends a switch over an enumeration that data can give any number.
template <class E>
[[noreturn]] void ThrowUnknown(E value) {
  throw std::out_of_range(TypeName(typeid(E)) + " has no value " + std::to_string(static_cast<int>(value)));
}

}  // namespace lk
