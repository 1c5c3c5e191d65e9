#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "Engine/Serialization/Node.h"

namespace lk {

/// What a field will accept: a class or interface, and the test for it.
struct TypeFilter {
  template <class T>
  static TypeFilter Of() {
    return {&typeid(T), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
  }

  const std::type_info* type;
  bool (*accepts)(const Object&);
};

/// Turns nodes into values for the fields of one document, and knows how strict that document's form is.
/// Every function throws DataError on a node of the wrong shape.
class Reader {
 public:
  enum class Form {
    /// An unknown field is an error; a missing one keeps its value.
    Authored,
    /// An unknown field is skipped; a missing one keeps its value.
    Json,
    /// An unknown field is skipped; a missing one becomes empty.
    Binary,
    /// Written by this very process a moment ago.
    Copy,
  };

  /// `source` names the document in errors.
  explicit Reader(Form form, std::string source = {}) : _form(form), _source(std::move(source)) {}
  virtual ~Reader() = default;

  Form GetForm() const { return _form; }
  const std::string& Source() const { return _source; }

  /// Throws "file:line: problem", naming the node's field.
  [[noreturn]] void Fail(const Node& node, std::string_view problem) const;

  bool ReadBool(const Node& node) const;
  std::int64_t ReadInteger(const Node& node, std::int64_t min, std::int64_t max) const;
  double ReadNumber(const Node& node) const;
  /// Null reads as the empty text, as it reads as the empty list below.
  const std::string& ReadText(const Node& node) const;
  std::span<const Node> ReadList(const Node& node) const;
  /// A list of exactly `count` items.
  std::span<const Node> ReadTuple(const Node& node, size_t count) const;
  /// A new object of the node's kind with its fields read; null for a null node.
  std::shared_ptr<Object> ReadKind(const Node& node, TypeFilter filter);

  /// A test that needs the whole catalog, such as of a name that the game looks up only when it plays it. It is given
  /// the root of the file that asked for it, and gives what is wrong or nothing.
  using Check = std::function<std::string(const Object& root)>;
  /// Keeps a check of a node for the catalog's validation. Only authored files keep them.
  virtual void AddCheck(const Node& /*node*/, Check /*check*/) {}

  /// The object that a Ref field names.
  virtual Object* ResolveObject(const Node& node, TypeFilter filter);
  /// The GUID that an Asset field names.
  virtual std::string ResolveAsset(const Node& node, TypeFilter filter);

 private:
  Form _form;
  std::string _source;
};

}  // namespace lk
