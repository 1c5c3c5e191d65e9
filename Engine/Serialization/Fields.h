#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Serialization/Reader.h"

namespace lk {

/// How a type is stored: `static void Read(Reader&, const Node&, T&)` and `static void Write(Node&, T&)`.
/// Codecs.h has those of numbers, texts, enumerations, containers, records and references.
template <class T>
struct Codec;

class EnumNames;
class Fields;

/// What a description of the kinds learns of one field: its default as written, and its type.
struct FieldNote {
  std::string name;
  Node value;
  /// The field's own type, or that of its items where it is a list, optional or owned element.
  const std::type_info* type = nullptr;
  bool isList = false;
  /// For a field that takes kinds: the test of what it takes.
  const TypeFilter* filter = nullptr;
  const EnumNames* enumNames = nullptr;
  bool isFlags = false;
  /// For a plain record: lists its own fields.
  void (*describeRecord)(std::vector<FieldNote>& notes) = nullptr;
};

namespace detail {
template <class T>
struct NoteShape;
}  // namespace detail

/// What a type's Describe lists its fields to. The same list reads and writes every form and makes copies:
///
///   void Describe(Fields& fields) override { fields("_storyTask", _storyTask); }
class Fields {
 public:
  /// Writes into `map`.
  explicit Fields(Node& map);
  /// Writes into `map`, and notes each field's type as well, for the reference of the kinds.
  Fields(Node& map, std::vector<FieldNote>& notes) : Fields(map) { _notes = &notes; }
  /// Reads from `map`, which describes a value of `type`.
  Fields(Reader& reader, const Node& map, const std::type_info& type);

  template <class T>
  void operator()(std::string_view name, T& value) {
    if (!_reader) {
      Node& written = Append(name);
      Codec<T>::Write(written, value);
      if (_notes)
        detail::NoteShape<T>::Note(_notes->emplace_back(FieldNote{.name = std::string(name), .value = written}));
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
  /// The same for the `index`th item of a list field, reported at that item's line as "name[index]".
  void Check(std::string_view name, size_t index, Reader::Check check) const;
  /// The same for the record as a whole, reported at its first line.
  void Check(Reader::Check check) const;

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
  /// While reading authored data: every name that the description asked for, so that a field that it did not ask for
  /// can be answered with the nearest of them.
  std::vector<std::string> _asked;
  std::vector<FieldNote>* _notes = nullptr;
};

}  // namespace lk

#include "Engine/Serialization/Codecs.h"
