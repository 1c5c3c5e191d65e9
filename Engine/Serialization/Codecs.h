#pragma once

// The second half of Fields.h, which is the header to include.

#include <array>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Bytes.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Flags.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/OrderedSet.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/Fields.h"

namespace lk {

namespace detail {

void Decode(Reader& reader, const Node& node, bool& value);
void Decode(Reader& reader, const Node& node, float& value);
void Decode(Reader& reader, const Node& node, double& value);
void Decode(Reader& reader, const Node& node, std::string& value);
void Decode(Reader& reader, const Node& node, Bytes& value);
/// `[x, y]`, or one number for both.
void Decode(Reader& reader, const Node& node, Vec2& value);
void Decode(Reader& reader, const Node& node, Vec2Int& value);
/// `[left, bottom, right, top]`.
void Decode(Reader& reader, const Node& node, Rect& value);
/// A name or hexadecimal digits, `[colour, alpha]` or `[r, g, b, a]`.
void Decode(Reader& reader, const Node& node, Color& value);
std::int64_t DecodeEnum(Reader& reader, const Node& node, const EnumNames& names, bool isFlags);

void Encode(Node& node, bool value);
void Encode(Node& node, std::int64_t value);
void Encode(Node& node, double value);
void Encode(Node& node, const std::string& value);
void Encode(Node& node, const Bytes& value);
void Encode(Node& node, Vec2 value);
void Encode(Node& node, Vec2Int value);
void Encode(Node& node, Rect value);
void Encode(Node& node, Color value);
void EncodeKind(Node& node, Object* object);

/// The keys and values of a map, which is stored as a list of pairs and may be authored as a mapping.
struct MapEntry {
  Node key;
  const Node* value;
};
std::vector<MapEntry> DecodeMap(Reader& reader, const Node& node);
void EncodeMapEntry(Node& map, Node key, Node value);
/// Refuses a set or map so large that filling an ordered container with it would stall the game.
void RequireSearchable(Reader& reader, const Node& node);

template <class T, class... Others>
concept OneOf = (std::same_as<T, Others> || ...);

template <class Range>
void EncodeList(Node& node, Range& range) {
  using Item = typename Range::value_type;
  node.type = Node::Type::List;
  node.items.reserve(range.size());
  // Describe serves reading too and so cannot be const, but writing changes nothing.
  for (const Item& item : range) Codec<Item>::Write(node.items.emplace_back(), const_cast<Item&>(item));
}

template <class T>
T DecodeNew(Reader& reader, const Node& node) {
  T value{};
  Codec<T>::Read(reader, node, value);
  return value;
}

}  // namespace detail

/// A type that lists its fields.
template <class T>
concept Record = requires(T& value, Fields& fields) { value.Describe(fields); };

template <Record T>
struct Codec<T> {
  static void Read(Reader& reader, const Node& node, T& value) {
    Fields fields(reader, node, typeid(value));
    value.Describe(fields);
    fields.Finish();
  }
  static void Write(Node& node, T& value) {
    Fields fields(node);
    value.Describe(fields);
  }
};

template <detail::OneOf<bool, float, double, std::string, Vec2, Vec2Int, Rect, Color> T>
struct Codec<T> {
  static void Read(Reader& reader, const Node& node, T& value) { detail::Decode(reader, node, value); }
  static void Write(Node& node, T& value) { detail::Encode(node, value); }
};

template <>
struct Codec<Bytes> {
  static void Read(Reader& reader, const Node& node, Bytes& value) { detail::Decode(reader, node, value); }
  static void Write(Node& node, Bytes& value) { detail::Encode(node, value); }
};

template <detail::OneOf<int, unsigned, std::int64_t> T>
struct Codec<T> {
  static void Read(Reader& reader, const Node& node, T& value) {
    value = static_cast<T>(reader.ReadInteger(node, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  }
  static void Write(Node& node, T& value) { detail::Encode(node, std::int64_t{value}); }
};

/// Authored by name or number, flags as a list of them; stored as the number.
template <class E>
  requires std::is_enum_v<E>
struct Codec<E> {
  static void Read(Reader& reader, const Node& node, E& value) {
    value = static_cast<E>(detail::DecodeEnum(reader, node, EnumNames::Of<E>(), FlagsEnum<E>));
  }
  static void Write(Node& node, E& value) { detail::Encode(node, static_cast<std::int64_t>(value)); }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(Reader& reader, const Node& node, std::optional<T>& value) {
    value.reset();
    if (node.type != Node::Type::Null) value = detail::DecodeNew<T>(reader, node);
  }
  static void Write(Node& node, std::optional<T>& value) {
    if (value) Codec<T>::Write(node, *value);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(Reader& reader, const Node& node, std::vector<T>& value) {
    value.clear();
    for (const Node& item : reader.ReadList(node)) value.push_back(detail::DecodeNew<T>(reader, item));
  }
  static void Write(Node& node, std::vector<T>& value) { detail::EncodeList(node, value); }
};

template <class T, size_t kSize>
struct Codec<std::array<T, kSize>> {
  static void Read(Reader& reader, const Node& node, std::array<T, kSize>& value) {
    const auto items = reader.ReadTuple(node, kSize);
    for (size_t i = 0; i < kSize; ++i) Codec<T>::Read(reader, items[i], value[i]);
  }
  static void Write(Node& node, std::array<T, kSize>& value) { detail::EncodeList(node, value); }
};

template <class T>
struct Codec<OrderedSet<T>> {
  static void Read(Reader& reader, const Node& node, OrderedSet<T>& value) {
    detail::RequireSearchable(reader, node);
    value.clear();
    for (const Node& item : reader.ReadList(node)) value.Add(detail::DecodeNew<T>(reader, item));
  }
  static void Write(Node& node, OrderedSet<T>& value) { detail::EncodeList(node, value); }
};

template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
  static void Read(Reader& reader, const Node& node, OrderedMap<Key, Value>& map) {
    map.clear();
    for (const detail::MapEntry& entry : detail::DecodeMap(reader, node)) {
      map.Set(detail::DecodeNew<Key>(reader, entry.key), detail::DecodeNew<Value>(reader, *entry.value));
    }
  }
  static void Write(Node& node, OrderedMap<Key, Value>& map) {
    node.type = Node::Type::List;
    for (auto& [key, value] : map) {
      Node keyNode;
      Node valueNode;
      Codec<Key>::Write(keyNode, key);
      Codec<Value>::Write(valueNode, value);
      detail::EncodeMapEntry(node, std::move(keyNode), std::move(valueNode));
    }
  }
};

/// An owned element. A final class or a plain struct is stored as its fields; anything else is polymorphic, stored
/// with its kind, and takes only the registered kinds that are a T.
template <class T>
struct Codec<std::shared_ptr<T>> {
  static constexpr bool kHasKind = std::is_polymorphic_v<T> && !std::is_final_v<T>;

  static void Read(Reader& reader, const Node& node, std::shared_ptr<T>& value) {
    if constexpr (kHasKind) {
      value = std::dynamic_pointer_cast<T>(reader.ReadKind(node, TypeFilter::Of<T>()));
    } else {
      value = node.type == Node::Type::Null ? nullptr : std::make_shared<T>();
      if (value) Codec<T>::Read(reader, node, *value);
    }
  }
  static void Write(Node& node, std::shared_ptr<T>& value) {
    if constexpr (kHasKind) {
      detail::EncodeKind(node, value.get());
    } else if (value) {
      Codec<T>::Write(node, *value);
    }
  }
};

/// An object or component of the same template or scene, authored by the object's name. It cannot be saved.
template <class T>
struct Codec<Ref<T>> {
  static void Read(Reader& reader, const Node& node, Ref<T>& value) {
    value = dynamic_cast<T*>(reader.ResolveObject(node, TypeFilter::Of<T>()));
  }
  static void Write(Node& node, Ref<T>& value) {
    if (!value) return;
    node.type = Node::Type::Link;
    node.link = value.Get();
  }
};

namespace detail {

/// How a field's type shows in the reference of the kinds. Only that reference asks.
template <class T>
struct NoteShape {
  static void Note(FieldNote& note) {
    note.type = &typeid(T);
    if constexpr (std::is_enum_v<T>) {
      note.enumNames = &EnumNames::Of<T>();
      note.isFlags = FlagsEnum<T>;
    } else if constexpr (Record<T> && !std::is_abstract_v<T> && std::default_initializable<T>) {
      note.describeRecord = [](std::vector<FieldNote>& notes) {
        T value{};
        Node map;
        Fields fields(map, notes);
        value.Describe(fields);
      };
    }
  }
};

template <class T>
struct NoteShape<std::vector<T>> {
  static void Note(FieldNote& note) {
    NoteShape<T>::Note(note);
    note.isList = true;
  }
};

template <class T>
struct NoteShape<OrderedSet<T>> : NoteShape<std::vector<T>> {};

template <class T>
struct NoteShape<std::optional<T>> : NoteShape<T> {};

template <class T>
struct NoteShape<std::shared_ptr<T>> {
  static void Note(FieldNote& note) {
    NoteShape<T>::Note(note);
    if constexpr (Codec<std::shared_ptr<T>>::kHasKind) {
      static const TypeFilter filter = TypeFilter::Of<T>();
      note.filter = &filter;
      note.describeRecord = nullptr;
    }
  }
};

}  // namespace detail

}  // namespace lk
