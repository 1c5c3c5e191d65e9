#pragma once

#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/EnumNames.h"
#include "Engine/Serialization/Node.h"

namespace lk::ContentCheck {

/// One parsed YAML file, with its name as writers know it, for the checks that look across files.
struct Source {
  /// The file's GUID: its name without folder and extension.
  std::string Guid() const { return std::filesystem::path(place).stem(); }

  std::string place;
  Node root;
};

/// Every YAML file under `assets`; a file that does not parse is named in `mistakes` instead.
std::vector<Source> ReadSources(const std::filesystem::path& assets, std::vector<std::string>& mistakes);

template <class Visit>
void ForEachNode(const Node& node, const Visit& visit) {
  visit(node);
  for (const Node& item : node.items) ForEachNode(item, visit);
}

/// The text of an entry of a map, or empty.
inline std::string TextOf(const Node& map, std::string_view key) {
  const Node* entry = map.Find(key);
  return entry ? entry->text : std::string();
}

/// An enumeration as the game reads it, by name or number; `fallback` where the entry is left out or unknown.
template <class E>
E ValueOf(const Node& map, std::string_view key, E fallback) {
  const Node* entry = map.Find(key);
  if (!entry) return fallback;
  if (const auto value = EnumNames::Of<E>().ValueOf(entry->text)) return static_cast<E>(*value);
  int number = 0;
  const char* end = entry->text.data() + entry->text.size();
  if (std::from_chars(entry->text.data(), end, number).ptr == end && !entry->text.empty()) return static_cast<E>(number);
  return fallback;
}

}  // namespace lk::ContentCheck
