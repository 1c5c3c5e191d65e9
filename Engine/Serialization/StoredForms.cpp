/*
 * Reads and writes the JSON and binary forms of a node tree. Both parsers feed one NodeBuilder,
 * which assembles the tree from events and enforces the limits on depth, count and text encoding.
 * JSON is written through a Json value, MessagePack directly from the nodes. The binary form puts
 * a header with a checksum before the payload, and ParseBinary verifies it before decoding
 * anything.
 */
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "Engine/Core/Format.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Serialization/Forms.h"

namespace lk {
namespace {

using Json = nlohmann::ordered_json;

// The reserved map entry that carries Node::kind, since neither form has another place for it.
constexpr std::string_view kKindKey = "$kind";
constexpr std::string_view kMagic = "LKSV";
constexpr std::uint8_t kFormatVersion = 1;
// 4 bytes of magic, 1 of version and 4 of checksum: 9 in all.
constexpr size_t kHeaderSize = kMagic.size() + sizeof(kFormatVersion) + sizeof(std::uint32_t);
/// A node costs over a hundred bytes and can be stored in one. The largest real save has a few thousand.
constexpr size_t kMaxNodes = 500'000;

/// Builds nodes from the events of the JSON and MessagePack readers.
class NodeBuilder final : public nlohmann::json_sax<Json> {
 public:
  Node TakeRoot() { return std::move(_root); }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add({.type = Node::Type::Bool, .integer = value ? 1 : 0}); }
  bool number_integer(number_integer_t value) override { return Add({.type = Node::Type::Integer, .integer = value}); }
  bool number_unsigned(number_unsigned_t value) override {
    // Above the signed range the value becomes a float and may lose its last digits:
    // 9223372036854775809 is kept as 9223372036854775808.
    if (std::in_range<std::int64_t>(value)) return number_integer(static_cast<std::int64_t>(value));
    return number_float(static_cast<double>(value), {});
  }
  bool number_float(number_float_t value, const string_t& /*text*/) override {
    return Add({.type = Node::Type::Float, .number = value});
  }
  bool string(string_t& value) override {
    // The kind goes to the map being filled and not among its items: {"$kind": "TaskAction", "id":
    // 3} gives a map of that kind with one item. A key is pending only inside an object, so
    // `_open` has a last element here.
    if (_key != kKindKey) return Add({.type = Node::Type::Text, .text = Checked(value)});
    // No Place call follows to use up the key, and a leftover one would cling to the next value.
    _key.clear();
    _open.back()->kind = Checked(value);
    return true;
  }
  bool binary(binary_t& value) override { return Add({.type = Node::Type::Bytes, .text = std::string(AsText(value))}); }
  bool key(string_t& value) override {
    _key = Checked(value);
    return true;
  }
  bool start_object(size_t /*declaredSize*/) override { return Open(Node::Type::Map); }
  bool start_array(size_t /*declaredSize*/) override { return Open(Node::Type::List); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(size_t position, const std::string& /*token*/, const Json::exception& /*error*/) override {
    throw DataError(Format("the data is damaged at byte {}", position));
  }

 private:
  static std::string Checked(std::string& text) {
    // MessagePack text is raw bytes to its reader, so this is where bad encoding is caught.
    if (!Utf8::IsValid(text)) throw DataError("the data holds a text that is not UTF-8");
    return std::move(text);
  }

  // Growing a list of items moves the nodes in it, yet the pointers in `_open` stay valid: only
  // the innermost open node gains items, and its earlier children are closed by then.
  Node& Place(Node node) {
    if (++_count > kMaxNodes) throw DataError("the data holds too many values");
    // Taking the key also clears it, so the items of a list get an empty one.
    node.key = std::exchange(_key, {});
    return _open.empty() ? _root = std::move(node) : _open.back()->items.emplace_back(std::move(node));
  }
  bool Add(Node node) {
    Place(std::move(node));
    return true;
  }
  bool Open(Node::Type type) {
    // With a limit of 64, the 64th nested container still opens and the 65th is refused. This also
    // bounds the recursion of code that walks the tree.
    if (_open.size() >= Node::kMaxDepth) throw DataError("the data is nested too deeply");
    _open.push_back(&Place({.type = type}));
    return true;
  }
  bool Close() {
    _open.pop_back();
    return true;
  }

  Node _root;
  std::vector<Node*> _open;
  std::string _key;
  size_t _count = 0;
};

Node Parse(ByteView input, Json::input_format_t format) {
  NodeBuilder builder;
  if (!Json::sax_parse(input.begin(), input.end(), &builder, format)) throw DataError("the data is damaged");
  return builder.TakeRoot();
}

// What is written must read back, so the writers mend what the readers would refuse.
double Storable(double number) {
  constexpr double kLimit = std::numeric_limits<float>::max();
  // The limit is the one that Reader::ReadNumber applies. NaN needs its own test, as clamp would
  // let it through: NaN is stored as 0, and 1e300 as the largest float.
  return std::isnan(number) ? 0 : std::clamp(number, -kLimit, kLimit);
}

[[noreturn]] void RefuseLink(const Node& node) {
  throw std::logic_error(Format("'{}' refers to an object, which cannot be stored", node.key));
}

Json ToJson(const Node& node) {
  Json json;
  switch (node.type) {
    case Node::Type::Null:
      return nullptr;
    case Node::Type::Bool:
      return node.integer != 0;
    case Node::Type::Integer:
      return node.integer;
    case Node::Type::Float:
      return Storable(node.number);
    case Node::Type::Text:
      return node.text;
    case Node::Type::Bytes:
      return Bytes(node.text.begin(), node.text.end());
    case Node::Type::List:
      // Set before the loop, so that an empty list is written as [] and not as null; the same goes
      // for maps below.
      json = Json::array();
      for (const Node& item : node.items) json.push_back(ToJson(item));
      return json;
    case Node::Type::Map:
      json = Json::object();
      // Json here keeps the order of insertion, so the kind stands ahead of the fields.
      if (!node.kind.empty()) json[std::string(kKindKey)] = node.kind;
      for (const Node& item : node.items) json[item.key] = ToJson(item);
      return json;
    case Node::Type::Link:
      break;
  }
  RefuseLink(node);
}

// Writes the lowest `size` bytes, highest first. The count drops before each shift, so 0x0102 with
// size 2 shifts by 8 and then by 0, giving 01 02.
void AppendBigEndian(Bytes& out, std::uint64_t value, unsigned size) {
  while (size-- > 0) out.push_back(static_cast<std::uint8_t>(value >> 8 * size));
}

/// Writes MessagePack straight from the nodes; saves are written often, and going through Json doubles their cost.
class MessagePackWriter {
 public:
  Bytes Take() { return std::move(_out); }

  void Write(const Node& node) {
    switch (node.type) {
      case Node::Type::Null:
        return _out.push_back(0xC0);
      case Node::Type::Bool:
        return _out.push_back(node.integer != 0 ? 0xC3 : 0xC2);
      case Node::Type::Integer:
        // From 0 to 127 the byte is the number itself. All others, negative ones included, take a
        // tag and eight bytes, so 128 costs nine.
        if (node.integer >= 0 && node.integer < 0x80) return _out.push_back(static_cast<std::uint8_t>(node.integer));
        return Tagged(0xD3, static_cast<std::uint64_t>(node.integer), 8);
      case Node::Type::Float:
        return Tagged(0xCB, std::bit_cast<std::uint64_t>(Storable(node.number)), 8);
      case Node::Type::Text:
        return WriteText(node.text);
      case Node::Type::Bytes:
        Tagged(0xC6, node.text.size(), 4);
        return Raw(node.text);
      case Node::Type::List:
        Length(0x90, 16, 0xDD, node.items.size());
        for (const Node& item : node.items) Write(item);
        return;
      case Node::Type::Map:
        return WriteMap(node);
      case Node::Type::Link:
        RefuseLink(node);
    }
  }

 private:
  void WriteMap(const Node& map) {
    // The kind is stored as an entry and must be counted as one, or the reader would end the map
    // one entry early. A kind and two fields give 0x83.
    Length(0x80, 16, 0xDF, map.items.size() + (map.kind.empty() ? 0 : 1));
    if (!map.kind.empty()) {
      WriteText(kKindKey);
      WriteText(map.kind);
    }
    for (const Node& item : map.items) {
      WriteText(item.key);
      Write(item);
    }
  }

  void WriteText(std::string_view text) {
    // The reader refuses invalid UTF-8, so such text is re-encoded first. The length is taken
    // afterwards, since mending may change it.
    if (!Utf8::IsValid(text)) return WriteText(Utf8::Encode(Utf8::Decode(text)));
    Length(0xA0, 32, 0xDB, text.size());
    Raw(text);
  }

  // A short length shares its byte with the tag, whose low bits are zero below the limit: a text
  // of 5 bytes starts with 0xA5. One of 32 bytes no longer fits and starts with DB 00 00 00 20.
  void Length(unsigned shortTag, size_t shortLimit, std::uint8_t longTag, size_t length) {
    length < shortLimit ? _out.push_back(static_cast<std::uint8_t>(shortTag | length)) : Tagged(longTag, length, 4);
  }
  void Tagged(std::uint8_t tag, std::uint64_t value, unsigned size) {
    _out.push_back(tag);
    AppendBigEndian(_out, value, size);
  }
  void Raw(std::string_view data) { _out.insert(_out.end(), data.begin(), data.end()); }

  Bytes _out;
};

Bytes HeaderFor(ByteView payload) {
  Bytes header(kMagic.begin(), kMagic.end());
  header.push_back(kFormatVersion);
  // The checksum covers the payload alone.
  AppendBigEndian(header, crc32_z(0, payload.data(), payload.size()), 4);
  return header;
}

}  // namespace

Node ParseJson(std::string_view text) {
  // The reader takes a NUL for the end of its input, and would accept whatever follows. JSON has no place for one:
  // a string must escape it, and between values only whitespace may stand.
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
    throw DataError(Format("the data is damaged at byte {}", nul));
  }
  return Parse(AsBytes(text), Json::input_format_t::json);
}

// Invalid UTF-8 is written as the replacement character; by default dump would throw.
std::string WriteJson(const Node& node) { return ToJson(node).dump(2, ' ', false, Json::error_handler_t::replace); }

Node ParseBinary(ByteView bytes) {
  // The size is tested first, so that the version byte and the payload can be taken without
  // leaving the input.
  if (bytes.size() < kHeaderSize || !AsText(bytes).starts_with(kMagic)) throw DataError("not a file of this game");
  if (bytes[kMagic.size()] != kFormatVersion) throw DataError("the data has an unknown format version");
  const ByteView payload = bytes.subspan(kHeaderSize);
  // Magic and version have matched by now, so a difference from the rebuilt header can only lie in
  // the checksum.
  if (!std::ranges::equal(bytes.first(kHeaderSize), HeaderFor(payload))) {
    throw DataError("the data is damaged: its checksum does not match");
  }
  return Parse(payload, Json::input_format_t::msgpack);
}

Bytes WriteBinary(const Node& node) {
  MessagePackWriter writer;
  writer.Write(node);
  return SealBinary(writer.Take());
}

Bytes SealBinary(ByteView payload) {
  Bytes sealed = HeaderFor(payload);
  sealed.insert(sealed.end(), payload.begin(), payload.end());
  return sealed;
}

}  // namespace lk
