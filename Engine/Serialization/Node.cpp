/*
 * Searches a map's entries in order, giving the first match or null.
 */
#include "Engine/Serialization/Node.h"

#include <algorithm>

namespace lk {

const Node* Node::Find(std::string_view entryKey) const {
  const auto entry = std::ranges::find(items, entryKey, &Node::key);
  return entry == items.end() ? nullptr : &*entry;
}

}  // namespace lk
