/*
 * Replaces each non-empty block of bytes in a node tree with a marked map that holds its parsed
 * content, and turns such maps back into bytes.
 */
#include "Tests/Play/OpenedSave.h"

#include "Engine/Serialization/Forms.h"

namespace lk {

namespace {

constexpr std::string_view kOpenedKind = "OpenedRecord";

}  // namespace

Node OpenRecords(Node node) {
  if (node.type == Node::Type::Bytes && !node.text.empty()) {
    node = {.type = Node::Type::Map,
            .key = node.key,
            .kind = std::string(kOpenedKind),
            .items = {ParseBinary(AsBytes(node.text))}};
  }
  // Runs after the opening, so blocks inside a parsed record are opened too.
  for (Node& item : node.items) item = OpenRecords(std::move(item));
  return node;
}

Node SealRecords(Node node) {
  // Inner records must be bytes again before the outer one is written.
  for (Node& item : node.items) item = SealRecords(std::move(item));
  if (node.kind != kOpenedKind || node.items.empty()) return node;
  return {.type = Node::Type::Bytes, .key = node.key, .text = std::string(AsText(WriteBinary(node.items.front())))};
}

}  // namespace lk
