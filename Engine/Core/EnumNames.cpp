/*
 * Turns the compiler's spelling of a template argument list into name and value pairs, then
 * answers lookups either way by linear search. The names are views into that signature, which has
 * static storage, so nothing is copied.
 */
#include "Engine/Core/EnumNames.h"

#include <algorithm>
#include <cctype>

namespace lk {

// The signature ends like "[kValues = <(Side)-1, Side::Left, Side::Right, (Side)2, ...>]".
EnumNames::EnumNames(std::string_view signature) {
  signature.remove_prefix(signature.find("= <") + 3);
  signature.remove_suffix(2);
  for (int index = 0; index < kCandidates; ++index) {
    const std::string_view spelling = signature.substr(0, signature.find(", "));
    // The last spelling has no separator after it, so the cut is capped at what is left.
    signature.remove_prefix(std::min(spelling.size() + 2, signature.size()));
    const std::string_view name = spelling.substr(spelling.find_last_of(":)") + 1);
    const bool isNumber = name.empty() || name[0] == '-' || std::isdigit(static_cast<unsigned char>(name[0])) != 0;
    // In an enumeration stored in eight unsigned bits, candidate 256 wraps to 0 and repeats its
    // name; the first entry stays.
    if (!isNumber && !ValueOf(name)) _entries.push_back({name, Candidate(index)});
  }
}

std::optional<std::int64_t> EnumNames::ValueOf(std::string_view name) const {
  const auto entry = std::ranges::find(_entries, name, &Entry::name);
  return entry == _entries.end() ? std::nullopt : std::optional(entry->value);
}

std::string_view EnumNames::NameOf(std::int64_t value) const {
  const auto entry = std::ranges::find(_entries, value, &Entry::value);
  return entry == _entries.end() ? std::string_view() : entry->name;
}

}  // namespace lk
