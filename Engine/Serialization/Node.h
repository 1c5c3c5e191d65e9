#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Object.h"

namespace lk {

/// Data that cannot be read: a mistake in an authored file, or a damaged stored one.
class DataError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// One value of a parsed document. Every form (YAML, JSON, binary) is read into these and written from them, so a
/// type's fields are described once for all.
struct Node {
  /// YAML scalars are all Text, and are converted when a field reads them. Link exists only inside copies.
  enum class Type : std::uint8_t { Null, Bool, Integer, Float, Text, Bytes, List, Map, Link };

  /// No form may nest deeper.
  static constexpr int kMaxDepth = 64;

  static Node OfText(std::string_view value) { return {.type = Type::Text, .text = std::string(value)}; }

  /// The entry of a map, or null.
  const Node* Find(std::string_view entryKey) const;

  Type type = Type::Null;
  /// From 1 in an authored file, otherwise 0.
  int line = 0;
  union {
    std::int64_t integer = 0;
    double number;
    Object* link;
  };
  /// The node's name in the map that holds it.
  std::string key;
  /// The class of a polymorphic element.
  std::string kind;
  /// The content of Text and Bytes.
  std::string text;
  std::vector<Node> items;
};

}  // namespace lk
