#pragma once

#include <cstdint>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Serialization/Reader.h"

namespace lk {

/// How a type is stored: `static void Read(Reader&, const Node&, T&)` and `static void Write(Node&, T&)`.
/// Codecs.h has those of numbers, texts, enumerations, containers, records and references.
template <class T>
struct Codec;

/// What a type's Describe lists its fields to. The same list reads and writes every form and makes copies:
///
///   void Describe(Fields& fields) override { fields("_storyTask", _storyTask); }
class Fields {
 public:
  /// Writes into `map`.
  explicit Fields(Node& map);
  /// Reads from `map`, which describes a value of `type`.
  Fields(Reader& reader, const Node& map, const std::type_info& type);

  template <class T>
  void operator()(std::string_view name, T& value) {
    if (!_reader) {
      Codec<T>::Write(Append(name), value);
    } else if (const Node* node = Take(name)) {
      Codec<T>::Read(*_reader, *node, value);
    } else if constexpr (requires { value = T(); }) {
      if (_reader->GetForm() == Reader::Form::Binary) value = T();
    }
  }

  bool IsReading() const { return _reader != nullptr; }
  /// While reading: whether the document gives this field.
  bool Has(std::string_view name) const { return _reader && _source->Find(name); }
  /// While reading: refuses the record unless the condition holds. The error names the file, the line and the type.
  void Require(bool condition, std::string_view problem) const;

  /// While reading authored data that gives the field: a check of it, run when the catalog is validated and reported
  /// at the field's line. Where the game looks a name up as it plays, the check should ask the same lookup.
  void Check(std::string_view name, Reader::Check check) const;

  /// Ends a read: refuses an authored field that the description did not ask for.
  void Finish() const;

 private:
  Node& Append(std::string_view name);
  const Node* Take(std::string_view name);

  Node* _target = nullptr;
  Reader* _reader = nullptr;
  const Node* _source = nullptr;
  const std::type_info* _type = nullptr;
  std::vector<bool> _isTaken;
};

}  // namespace lk

#include "Engine/Serialization/Codecs.h"
