#pragma once

#include <type_traits>

namespace lk {

/// An enumeration of bit flags. It opts in with a declaration beside it, `void EnableFlags(UIPart);`, or inside a
/// class with `friend void EnableFlags(Options);`. The function is never defined.
template <class E>
concept FlagsEnum = std::is_enum_v<E> && requires(E value) { EnableFlags(value); };

template <FlagsEnum E>
constexpr E operator|(E a, E b) {
  return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) | static_cast<std::underlying_type_t<E>>(b));
}
template <FlagsEnum E>
constexpr E operator&(E a, E b) {
  return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) & static_cast<std::underlying_type_t<E>>(b));
}
template <FlagsEnum E>
constexpr E operator~(E a) {
  return static_cast<E>(~static_cast<std::underlying_type_t<E>>(a));
}
template <FlagsEnum E>
constexpr E& operator|=(E& a, E b) {
  return a = a | b;
}
template <FlagsEnum E>
constexpr E& operator&=(E& a, E b) {
  return a = a & b;
}

/// Whether every bit of `flag` is set.
template <FlagsEnum E>
constexpr bool HasFlag(E value, E flag) {
  return (value & flag) == flag;
}

}  // namespace lk
