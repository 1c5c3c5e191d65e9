/*
 * Carries the described fields of one record to or from a map node. Writing appends one entry per
 * field to the target, while reading looks each name up in the source. For authored data,
 * `_isTaken` runs parallel to the source's items and `_asked` gathers the requested names, so
 * Finish can refuse leftovers once the description has run. In other forms both stay empty, and
 * its loop does nothing.
 */
#include "Engine/Serialization/Fields.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/Spelling.h"
#include "Engine/Core/TypeName.h"

namespace lk {

Fields::Fields(Node& map) : _target(&map) { map.type = Node::Type::Map; }

Fields::Fields(Reader& reader, const Node& map, const std::type_info& type)
    : _reader(&reader), _source(&map), _type(&type) {
  // A null node passes as a record without entries, so every lookup in it misses.
  if (map.type != Node::Type::Map && map.type != Node::Type::Null) {
    reader.Fail(map, Format("expected the fields of {}", TypeName(type)));
  }
  if (reader.GetForm() == Reader::Form::Authored) _isTaken.resize(map.items.size());
}

void Fields::Require(bool condition, std::string_view problem) const {
  if (!_reader || condition) return;
  // Often the fields of another kind were written here, which the reader would only name after this.
  std::vector<std::string> unknown;
  // Judged by the names asked for so far, so the place of the call within a description matters.
  for (size_t i = 0; i < _isTaken.size(); ++i) {
    if (!_isTaken[i]) unknown.push_back(_source->items[i].key);
  }
  const std::string fields = unknown.empty() ? ""
                                             : Format("; {} takes {}, not {}", TypeName(*_type),
                                                      JoinTexts(_asked, " and "), JoinTexts(unknown));
  _reader->Fail(*_source, Format("{}: {}{}", TypeName(*_type), problem, fields));
}

void Fields::Check(std::string_view name, Reader::Check check) const {
  if (!_reader) return;
  if (const Node* node = _source->Find(name)) _reader->AddCheck(*node, std::move(check));
}

void Fields::Check(std::string_view name, size_t index, Reader::Check check) const {
  if (!_reader) return;
  const Node* list = _source->Find(name);
  if (!list || list->type != Node::Type::List || index >= list->items.size()) return;
  // A stand-alone node that lends the check a line and a name: item 2 of "steps" is reported as
  // "steps[2]".
  const Node place{.line = list->items[index].line, .key = Format("{}[{}]", name, index)};
  _reader->AddCheck(place, std::move(check));
}

void Fields::Check(Reader::Check check) const {
  if (_reader) _reader->AddCheck(Node{.line = _source->line}, std::move(check));
}

void Fields::Finish() const {
  for (size_t i = 0; i < _isTaken.size(); ++i) {
    const Node& entry = _source->items[i];
    if (!_isTaken[i]) {
      _reader->Fail(entry,
                    Format("{} has no field '{}'{}", TypeName(*_type), entry.key, DidYouMean(entry.key, _asked)));
    }
  }
}

Node& Fields::Append(std::string_view name) {
  // The reference holds only until the next Append, which may move the items.
  Node& entry = _target->items.emplace_back();
  entry.key = name;
  return entry;
}

const Node* Fields::Take(std::string_view name) {
  const Node* entry = _source->Find(name);
  if (!_isTaken.empty()) _asked.emplace_back(name);
  // Find points into the items, so the distance from their start is the index. Of two entries with
  // one key only the first is marked, and Finish refuses the second.
  if (entry && !_isTaken.empty()) _isTaken[static_cast<size_t>(entry - _source->items.data())] = true;
  return entry;
}

}  // namespace lk
