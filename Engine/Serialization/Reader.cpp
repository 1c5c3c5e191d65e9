/*
 * Converts parsed nodes to plain values and throws DataError, by way of Fail, when a node has the
 * wrong shape or range. Scalars may arrive typed, from the stored forms, or as text, from YAML,
 * and the functions for truth values and numbers take both. ReadKind creates an object through the
 * Kinds table and then reads its fields with the same reader.
 */
#include "Engine/Serialization/Reader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "Engine/Core/Format.h"
#include "Engine/Core/Spelling.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Serialization/Kinds.h"

namespace lk {
namespace {

// The whole text must be the number: "12" gives 12, while "12px", " 12", "+12" and an empty text
// give nothing.
template <class Number>
std::optional<Number> Parse(const Node& node) {
  Number value{};
  const char* end = node.text.data() + node.text.size();
  const auto [stop, error] = std::from_chars(node.text.data(), end, value);
  if (node.type != Node::Type::Text || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

namespace {

/// "; the kind needs a '!' before it, as in !TaskAction {...}" where the node starts with the name of a kind that would
/// go here: YAML reads such a name without its mark as a text, or as the first key of a record.
std::string KindWithoutMark(const Node& node, TypeFilter filter) {
  const std::string_view start =
      node.type == Node::Type::Map && !node.items.empty() ? node.items.front().key : node.text;
  const std::string_view word = start.substr(0, start.find_first_of(" {"));
  for (const std::string& kind : Kinds::NamesAccepted(filter)) {
    if (kind == word) return Format("; the kind needs a '!' before it, as in !{} {{...}}", kind);
  }
  return "";
}

}  // namespace

void Reader::Fail(const Node& node, std::string_view problem) const {
  const std::string place = node.line > 0 ? Format("{}:{}: ", _source, node.line) : "";
  // The key is put in front only where the problem doesn't quote it already. For the key "speed",
  // "expected a number" becomes "speed: expected a number", but "has no field 'speed'" stays as it
  // is.
  const bool namesField = node.key.empty() || problem.find(Format("'{}'", node.key)) != std::string_view::npos;
  throw DataError(namesField ? Format("{}{}", place, problem) : Format("{}{}: {}", place, node.key, problem));
}

bool Reader::ReadBool(const Node& node) const {
  if (node.type == Node::Type::Bool) return node.integer != 0;
  if (node.type != Node::Type::Text || (node.text != "true" && node.text != "false")) {
    Fail(node, "expected true or false");
  }
  return node.text == "true";
}

std::int64_t Reader::ReadInteger(const Node& node, std::int64_t min, std::int64_t max) const {
  // Both sources end up as an optional, so one test covers bad text and a value out of range. Fail
  // doesn't return, so the value exists below.
  const auto value = node.type == Node::Type::Integer ? node.integer : Parse<std::int64_t>(node);
  if (!value || *value < min || *value > max) Fail(node, Format("expected a whole number from {} to {}", min, max));
  return *value;
}

double Reader::ReadNumber(const Node& node) const {
  // No range test is needed, as every 64-bit integer lies far within the range of a float.
  if (node.type == Node::Type::Integer) return static_cast<double>(node.integer);
  const auto value = node.type == Node::Type::Float ? node.number : Parse<double>(node);
  // The bound also turns away infinity and NaN, which text such as "inf" or "nan" can produce; a
  // comparison with NaN is false. A copy must reproduce whatever the original held, so it skips
  // the bound.
  const bool fits = value && (_form == Form::Copy || std::abs(*value) <= std::numeric_limits<float>::max());
  if (!fits) Fail(node, "expected a number");
  return *value;
}

const std::string& Reader::ReadText(const Node& node) const {
  if (node.type != Node::Type::Text && node.type != Node::Type::Null) Fail(node, "expected a text");
  return node.text;
}

std::span<const Node> Reader::ReadList(const Node& node) const {
  if (node.type != Node::Type::List && node.type != Node::Type::Null) Fail(node, "expected a list");
  return node.items;
}

std::span<const Node> Reader::ReadTuple(const Node& node, size_t count) const {
  // Unlike in ReadList, null is refused here, even for a count of 0.
  if (node.type != Node::Type::List || node.items.size() != count) Fail(node, Format("expected a list of {}", count));
  return node.items;
}

std::shared_ptr<Object> Reader::ReadKind(const Node& node, TypeFilter filter) {
  if (node.type == Node::Type::Null) return nullptr;
  // Where the field's own class is a kind, it need not be named.
  const std::string kind = node.kind.empty() ? TypeName(*filter.type) : node.kind;
  std::shared_ptr<Object> object = Kinds::Create(kind, filter);
  if (!object) {
    if (node.kind.empty()) Fail(node, Format("expected a kind of {}{}", kind, KindWithoutMark(node, filter)));
    // Separates a name that no kind has, which gets a spelling hint, from a real kind that this
    // field doesn't accept.
    if (!Kinds::Exists(kind)) {
      Fail(node, Format("unknown kind '{}'{}", kind, DidYouMean(kind, Kinds::NamesAccepted(filter))));
    }
    Fail(node, Format("{} does not go where {} is expected, only {}", kind, TypeName(*filter.type),
                      JoinTexts(Kinds::NamesAccepted(filter))));
  }
  Codec<Object>::Read(*this, node, *object);
  return object;
}

Object* Reader::ResolveObject(const Node& node, TypeFilter /*filter*/) {
  // A link carries the object's address itself, so the copy refers to the same object as the
  // original.
  if (node.type == Node::Type::Link) return node.link;
  if (node.type != Node::Type::Null) Fail(node, "only a template or a scene can refer to an object");
  return nullptr;
}

std::string Reader::ResolveAsset(const Node& node, TypeFilter /*filter*/) { return ReadText(node); }

}  // namespace lk
