#include <yaml.h>

#include <algorithm>
#include <regex>
#include <set>

#include "Engine/Core/Format.h"
#include "Engine/Serialization/Forms.h"

namespace lk {
namespace {

class YamlParser {
 public:
  YamlParser(std::string_view text, std::string_view source) : _text(text), _source(source) {
    yaml_parser_initialize(&_parser);
    yaml_parser_set_input_string(&_parser, AsBytes(text.empty() ? " " : text).data(), text.size());
  }
  YamlParser(const YamlParser&) = delete;
  ~YamlParser() {
    yaml_event_delete(&_event);
    yaml_parser_delete(&_parser);
  }

  Node ParseDocument() {
    Advance();
    if (Advance() == YAML_STREAM_END_EVENT) return {};
    Advance();
    Node root = ParseNode(0);
    Advance();
    if (Advance() != YAML_STREAM_END_EVENT) Fail("a file holds one document");
    return root;
  }

 private:
  static std::string KindOf(const yaml_char_t* tag) {
    const std::string_view name = tag ? reinterpret_cast<const char*>(tag) : "";
    return std::string(name.substr(name.starts_with('!') ? 1 : 0));
  }

  // The parser's own words for a tab never say "tab", so that is looked for at the place it stopped.
  bool IsTabAt(const yaml_mark_t& mark) const {
    const size_t at = std::min(mark.index, _text.size());
    const size_t start = _text.rfind('\n', at == 0 ? 0 : at - 1);
    const std::string_view line = _text.substr(start == std::string_view::npos || at == 0 ? 0 : start + 1);
    return line.substr(0, line.find('\n')).find('\t') != std::string_view::npos;
  }

  // The parser's words for the two indentation slips that writers meet most, said as a writer would see them.
  static std::string_view InWritersWords(std::string_view problem) {
    if (problem == "did not find expected '-' indicator" || problem == "did not find expected key") {
      return "this line is indented differently from the ones before it: the fields of one record, and the items of "
             "one list, each start at the same column";
    }
    if (problem == "mapping values are not allowed in this context") {
      return "a ':' where no field can start: this line is indented deeper than the field before it, or a text holds "
             "': ' and needs quotes";
    }
    return problem;
  }

  /// The line from 1, without its end.
  std::string_view TextOfLine(int line) const {
    std::string_view text = _text;
    for (int i = 1; i < line && !text.empty(); ++i) text.remove_prefix(std::min(text.find('\n'), text.size() - 1) + 1);
    return text.substr(0, text.find('\n'));
  }

  // Two slips that the parser names only in its own words, and often a line after the one at fault: a field without a
  // space after its ':', and a kind without its '!' in a list written in brackets.
  void FailOnLikelySlip(int problemLine) const {
    static const std::regex kNoSpace(R"((^|[\s{,\[-])([A-Za-z_][A-Za-z0-9_]*:[^\s:/"'][^\s,}]*))");
    static const std::regex kNoMark(R"((^|[\s\[,-])([A-Z][A-Za-z0-9]*) \{)");
    for (int line = problemLine; line >= std::max(1, problemLine - 2); --line) {
      const std::string text(TextOfLine(line));
      std::smatch found;
      if (std::regex_search(text, found, kNoSpace)) {
        Fail(line, Format("'{}' needs a space after the ':' to be a field; without one, YAML reads it as a text",
                          found[2].str()));
      }
      if (line == problemLine && std::regex_search(text, found, kNoMark)) {
        Fail(line, Format("'{0} {{' needs a '!' before the kind, as in !{0} {{...}}", found[2].str()));
      }
    }
  }

  int Line() const { return static_cast<int>(_event.start_mark.line) + 1; }

  [[noreturn]] void Fail(std::string_view problem) const { Fail(Line(), problem); }
  [[noreturn]] void Fail(int line, std::string_view problem) const {
    throw DataError(Format("{}:{}: {}", _source, line, problem));
  }

  yaml_event_type_t Advance() {
    yaml_event_delete(&_event);
    if (yaml_parser_parse(&_parser, &_event) == 0) {
      _event.start_mark = _parser.problem_mark;
      if (IsTabAt(_parser.problem_mark)) Fail("a tab, where YAML takes only spaces");
      FailOnLikelySlip(Line());
      Fail(InWritersWords(_parser.problem ? _parser.problem : "not YAML"));
    }
    return _event.type;
  }

  Node ParseNode(int depth) {
    if (depth > Node::kMaxDepth) Fail("nested too deeply");
    if (_event.type == YAML_SCALAR_EVENT) return ParseScalar();
    if (_event.type == YAML_SEQUENCE_START_EVENT) return ParseList(depth);
    if (_event.type == YAML_MAPPING_START_EVENT) return ParseMap(depth);
    Fail("aliases are not supported");
  }

  Node ParseScalar() const {
    const auto& scalar = _event.data.scalar;
    const std::string_view text = AsText({scalar.value, scalar.length});
    const bool isNull = scalar.style == YAML_PLAIN_SCALAR_STYLE && (text.empty() || text == "~" || text == "null");
    Node node = isNull ? Node() : Node::OfText(text);
    node.line = Line();
    node.kind = KindOf(scalar.tag);
    // A kind on its own is an element whose fields all keep their defaults.
    if (isNull && !node.kind.empty()) node.type = Node::Type::Map;
    return node;
  }

  Node ParseList(int depth) {
    Node list{.type = Node::Type::List, .line = Line()};
    while (Advance() != YAML_SEQUENCE_END_EVENT) list.items.push_back(ParseNode(depth + 1));
    return list;
  }

  Node ParseMap(int depth) {
    Node map{.type = Node::Type::Map, .line = Line(), .kind = KindOf(_event.data.mapping_start.tag)};
    std::set<std::string> keys;
    while (Advance() != YAML_MAPPING_END_EVENT) {
      if (_event.type != YAML_SCALAR_EVENT) Fail("a key must be a plain text");
      Node key = ParseScalar();
      if (!keys.insert(key.text).second) Fail(Format("the key '{}' appears twice", key.text));
      Advance();
      Node& entry = map.items.emplace_back(ParseNode(depth + 1));
      entry.key = std::move(key.text);
      entry.line = key.line;
      // So that a mistake in an item names the list it is in.
      for (size_t i = 0; entry.type == Node::Type::List && i < entry.items.size(); ++i) {
        if (entry.items[i].key.empty()) entry.items[i].key = Format("{}[{}]", entry.key, i);
      }
    }
    return map;
  }

  std::string_view _text;
  std::string_view _source;
  yaml_parser_t _parser{};
  yaml_event_t _event{};
};

}  // namespace

Node ParseYaml(std::string_view text, std::string_view source) { return YamlParser(text, source).ParseDocument(); }

}  // namespace lk
