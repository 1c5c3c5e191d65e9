/*
 * Joins texts for messages and fills patterns known only at run time.
 */
#include "Engine/Core/Format.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"

namespace lk {

std::string JoinTexts(const std::vector<std::string>& texts, std::string_view separator) {
  return fmt::format("{}", fmt::join(texts, separator));
}

std::string FormatTextWith(std::string_view pattern, fmt::format_args args) {
  try {
    return fmt::vformat(pattern, args);
  } catch (const fmt::format_error& error) {
    // The broken pattern goes in as an argument, so its braces are not parsed again.
    Log::Warning(Format("cannot fill the text '{}': {}", pattern, error.what()));
    return std::string(pattern);
  }
}

}  // namespace lk
