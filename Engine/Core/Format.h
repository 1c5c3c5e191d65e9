#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lk {

/// Fills the braces of a pattern that is checked at compile time.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
  return fmt::vformat(pattern, fmt::make_format_args(args...));
}

/// "a, b, c": the names that a message offers in place of a wrong one.
std::string JoinTexts(const std::vector<std::string>& texts, std::string_view separator = ", ");

std::string FormatTextWith(std::string_view pattern, fmt::format_args args);

/// Fills "{0}", "{1}" in a pattern that comes from a text table. A broken pattern is logged and comes back unfilled.
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
  return FormatTextWith(pattern, fmt::make_format_args(args...));
}

}  // namespace lk
