/*
 * Converts between nodes and basic values, enums, map entries and polymorphic objects on behalf of
 * the Codec templates. Decoding accepts several authored spellings for some types, while encoding
 * writes one form, so a value survives a round trip but its spelling may not. Shape and range
 * checks go through the Reader, whose Fail does not return.
 */
#include <limits>

#include "Engine/Core/Format.h"
#include "Engine/Core/Spelling.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Serialization/Kinds.h"

namespace lk::detail {
namespace {

template <class... Numbers>
void DecodeTuple(Reader& reader, const Node& node, Numbers&... numbers) {
  // The pointer has no bound of its own and relies on ReadTuple to give as many items as there are
  // numbers. The comma fold runs left to right, which keeps items and numbers in step.
  const Node* item = reader.ReadTuple(node, sizeof...(numbers)).data();
  (Codec<Numbers>::Read(reader, *item++, numbers), ...);
}

template <class... Numbers>
void EncodeTuple(Node& node, Numbers... numbers) {
  node.type = Node::Type::List;
  node.items.reserve(sizeof...(numbers));
  (Codec<Numbers>::Write(node.items.emplace_back(), numbers), ...);
}

[[noreturn]] void FailEnum(Reader& reader, const Node& node, const EnumNames& names) {
  std::vector<std::string> choices;
  for (const EnumNames::Entry& entry : names.Entries()) choices.emplace_back(entry.name);
  reader.Fail(node, Format("'{}' is not one of {}{}", node.text, JoinTexts(choices), DidYouMean(node.text, choices)));
}

}  // namespace

void Decode(Reader& reader, const Node& node, bool& value) { value = reader.ReadBool(node); }

void Decode(Reader& reader, const Node& node, float& value) { value = static_cast<float>(reader.ReadNumber(node)); }

void Decode(Reader& reader, const Node& node, double& value) { value = reader.ReadNumber(node); }

void Decode(Reader& reader, const Node& node, std::string& value) { value = reader.ReadText(node); }

void Decode(Reader& reader, const Node& node, Bytes& value) {
  // A Bytes node carries the raw bytes in its text. The other form is a list such as [0, 255],
  // whose items are range-checked before the cast, which would turn 256 into 0.
  if (node.type == Node::Type::Bytes) return value.assign(node.text.begin(), node.text.end());
  value.clear();
  for (const Node& item : reader.ReadList(node)) {
    value.push_back(static_cast<std::uint8_t>(reader.ReadInteger(item, 0, 255)));
  }
}

void Decode(Reader& reader, const Node& node, Vec2& value) {
  if (node.type == Node::Type::List) return DecodeTuple(reader, node, value.x, value.y);
  value.x = value.y = DecodeNew<float>(reader, node);
}

void Decode(Reader& reader, const Node& node, Vec2Int& value) { DecodeTuple(reader, node, value.x, value.y); }

void Decode(Reader& reader, const Node& node, Rect& value) {
  DecodeTuple(reader, node, value.min.x, value.min.y, value.max.x, value.max.y);
}

void Decode(Reader& reader, const Node& node, Color& value) {
  // The first item decodes into the whole colour and the second into its alpha, in that order, so
  // the second replaces any alpha the first one set.
  if (node.type == Node::Type::List && node.items.size() == 2) return DecodeTuple(reader, node, value, value.a);
  if (node.type == Node::Type::List) return DecodeTuple(reader, node, value.r, value.g, value.b, value.a);
  const std::string& text = reader.ReadText(node);
  const std::optional<Color> color = Color::Parse(text);
  if (!color) {
    reader.Fail(node, Format("expected a colour: a name of the palette ({}), RRGGBB or RRGGBBAA{}",
                             JoinTexts(Color::Names()), DidYouMean(text, Color::Names())));
  }
  value = *color;
}

std::int64_t DecodeEnum(Reader& reader, const Node& node, const EnumNames& names, bool isFlags) {
  if (isFlags && node.type == Node::Type::List) {
    // Listed flags are joined bit by bit: values 1 and 4 give 5, and an empty list gives 0.
    std::int64_t bits = 0;
    for (const Node& item : node.items) bits |= DecodeEnum(reader, item, names, isFlags);
    return bits;
  }
  if (const auto named = names.ValueOf(node.text)) return *named;
  // Text such as "12" or "-3" goes on to be read as a number. Other text can only be a misspelt
  // name, so it fails here with the list of choices.
  if (node.type == Node::Type::Text && node.text.find_first_not_of("-0123456789") != std::string::npos) {
    FailEnum(reader, node, names);
  }
  const auto value = reader.ReadInteger(node, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  // Zero is what a field that was never set holds, named or not.
  const bool isTrusted = isFlags || value == 0 || reader.GetForm() == Reader::Form::Copy;
  if (!isTrusted && names.NameOf(value).empty()) FailEnum(reader, node, names);
  return value;
}

void Encode(Node& node, bool value) {
  node.type = Node::Type::Bool;
  node.integer = value ? 1 : 0;
}

void Encode(Node& node, std::int64_t value) {
  node.type = Node::Type::Integer;
  node.integer = value;
}

void Encode(Node& node, double value) {
  node.type = Node::Type::Float;
  node.number = value;
}

void Encode(Node& node, const std::string& value) {
  node.type = Node::Type::Text;
  node.text = value;
}

void Encode(Node& node, const Bytes& value) {
  node.type = Node::Type::Bytes;
  node.text = AsText(value);
}

void Encode(Node& node, Vec2 value) { EncodeTuple(node, value.x, value.y); }

void Encode(Node& node, Vec2Int value) { EncodeTuple(node, value.x, value.y); }

void Encode(Node& node, Rect value) { EncodeTuple(node, value.min.x, value.min.y, value.max.x, value.max.y); }

void Encode(Node& node, Color value) { EncodeTuple(node, value.r, value.g, value.b, value.a); }

void EncodeKind(Node& node, Object* object) {
  if (!object) return;
  // Dereferencing gives the object's dynamic type, so the most derived class is named. A null
  // pointer has left the node untouched above.
  node.kind = Kinds::NameOf(typeid(*object));
  Codec<Object>::Write(node, *object);
}

std::vector<MapEntry> DecodeMap(Reader& reader, const Node& node) {
  RequireSearchable(reader, node);
  std::vector<MapEntry> entries;
  if (node.type == Node::Type::Map) {
    for (const Node& item : node.items) {
      // The key becomes a text node of its own and takes over the item's line, so that an error in
      // the key can be located. The value is only pointed at, so the entries must not outlive the
      // node they came from.
      entries.push_back({Node::OfText(item.key), &item});
      entries.back().key.line = item.line;
    }
    return entries;
  }
  for (const Node& item : reader.ReadList(node)) {
    const auto pair = reader.ReadTuple(item, 2);
    // Duplicate keys are passed on as separate entries, in their original order.
    entries.push_back({pair[0], &pair[1]});
  }
  return entries;
}

// Expects the caller to have made the map node a List, and appends one [key, value] pair to it.
void EncodeMapEntry(Node& map, Node key, Node value) {
  Node& pair = map.items.emplace_back();
  pair.type = Node::Type::List;
  pair.items.reserve(2);
  pair.items.push_back(std::move(key));
  pair.items.push_back(std::move(value));
}

void RequireSearchable(Reader& reader, const Node& node) {
  constexpr size_t kMaxEntries = 10'000;
  // Counts the items as written, before duplicates merge; exactly 10,000 still pass.
  if (node.items.size() > kMaxEntries) reader.Fail(node, Format("more than {} entries", kMaxEntries));
}

}  // namespace lk::detail
