#include "Tests/Support/KindsReference.h"

#include <cxxabi.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include <cxxabi.h>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Platform/Files.h"
#include "Engine/Scene/Component.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Serialization/Kinds.h"

namespace lk {
namespace {

/// The comments of the headers: the first sentence above each class, and above each member of a class.
struct Comments {
  /// Every class that the game defines, so that the kinds of the tests stay out of the page.
  std::set<std::string> defined;
  std::map<std::string, std::string> ofClass;
  std::map<std::pair<std::string, std::string>, std::string> ofMember;
};

std::string FirstSentence(std::string text) {
  const size_t end = text.find(". ");
  if (end != std::string::npos) text.resize(end + 1);
  return text;
}

Comments ReadComments(const std::filesystem::path& sources) {
  static const std::regex classLine(R"(^\s*(?:class|struct) (\w+)(?!\w)(?!\s*;).*$)");
  static const std::regex memberLine(R"(^\s+[\w:<>, *&]+ (\w+)(?: = [^;]*|\{[^;]*\})?;\s*$)");
  static const std::regex namespaceLine(R"(^namespace ((?:\w+::)*\w+) \{$)");
  static const std::regex namespaceEndLine(R"(^\}  // namespace ((?:\w+::)*\w+)$)");
  Comments comments;
  for (const char* folder : {"Engine", "Scripts"}) {
    for (const auto& header : Files::ListFilesRecursively(sources / folder)) {
      if (header.extension() != ".h" && header.extension() != ".cpp") continue;
      std::istringstream lines(Files::Read(header));
      std::string comment;
      // A comment's first paragraph is its summary; a bare "///" ends it.
      bool isSummaryDone = false;
      std::string owner;
      // So that two classes of one name in two namespaces are told apart, as in "lk::MapEvents::".
      std::vector<std::string> scopes;
      for (std::string line; std::getline(lines, line);) {
        const size_t start = line.find_first_not_of(' ');
        std::smatch match;
        if (start != std::string::npos && line.compare(start, 4, "/// ") == 0) {
          if (!isSummaryDone) comment += (comment.empty() ? "" : " ") + line.substr(start + 4);
          continue;
        }
        if (start != std::string::npos && line.substr(start) == "///") {
          isSummaryDone = !comment.empty();
          continue;
        }
        isSummaryDone = false;
        if (line.find("template <") != std::string::npos) continue;
        if (std::regex_match(line, match, namespaceLine)) {
          scopes.push_back(match[1]);
        } else if (std::regex_match(line, match, namespaceEndLine) && !scopes.empty()) {
          scopes.pop_back();
        } else if (std::regex_match(line, match, classLine)) {
          owner = match[1];
          comments.defined.insert(owner);
          std::string scope;
          for (const std::string& name : scopes) scope += name + "::";
          if (!comment.empty()) {
            comments.ofClass.try_emplace(owner, FirstSentence(comment));
            comments.ofClass.try_emplace(scope + owner, FirstSentence(comment));
          }
        } else if (std::regex_match(line, match, memberLine) && !comment.empty()) {
          comments.ofMember.try_emplace({owner, match[1]}, FirstSentence(comment));
        }
        comment.clear();
      }
    }
  }
  return comments;
}

/// A class's name with its namespaces, as in "lk::MapEvents::TextEvent".
std::string QualifiedName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return demangled ? demangled.get() : type.name();
}

/// A type's name without namespaces, as in "Asset<StoryTask>".
std::string PlainName(const std::type_info& type) {
  static const std::regex scopes(R"(\b\w+::)");
  return std::regex_replace(TypeName(type), scopes, "");
}

std::string TypeLabel(const FieldNote& note) {
  std::string label;
  if (note.enumNames) {
    std::vector<std::string> names;
    for (const auto& entry : note.enumNames->Entries()) names.emplace_back(entry.name);
    label = Format("{}: {}", note.isFlags ? "flags" : "one of", JoinTexts(names, ", "));
  } else if (note.filter) {
    label = Format("a kind of `{}`", PlainName(*note.filter->type));
  } else {
    static const std::map<std::string, std::string> kPlain = {
        {"basic_string<char, char_traits<char>, allocator<char> >", "text"},
        {"bool", "true or false"},
        {"int", "whole number"},
        {"unsigned int", "whole number"},
        {"long", "whole number"},
        {"float", "number"},
        {"double", "number"},
        {"Vec2", "point"},
        {"Vec2Int", "whole point"},
        {"Color", "colour"},
        {"Rect", "rectangle"}};
    static const std::regex reference(R"((Asset|Template|Ref)<(.*)>)");
    const std::string name = PlainName(*note.type);
    std::smatch match;
    if (const auto plain = kPlain.find(name); plain != kPlain.end()) {
      label = plain->second;
    } else if (std::regex_match(name, match, reference)) {
      label = Format("{} `{}`", match[1] == "Ref" ? "the name of an object with" : "the GUID of", match[2].str());
    } else {
      label = Format("`{}`", name);
    }
  }
  return note.isList ? "list of " + label : label;
}

/// A default as a writer would write it, cut short where it is long.
std::string Written(const Node& node, const FieldNote* note = nullptr) {
  switch (node.type) {
    case Node::Type::Null:
    case Node::Type::Link:
    case Node::Type::Bytes:
      return {};
    case Node::Type::Bool:
      return node.integer != 0 ? "true" : "false";
    case Node::Type::Integer:
      if (note && note->enumNames && !note->isList) {
        if (const std::string_view name = note->enumNames->NameOf(node.integer); !name.empty())
          return std::string(name);
      }
      return std::to_string(node.integer);
    case Node::Type::Float:
      return Format("{}", static_cast<float>(node.number));
    case Node::Type::Text:
      return node.text;
    case Node::Type::List:
    case Node::Type::Map: {
      std::vector<std::string> items;
      for (const Node& item : node.items) {
        const std::string value = Written(item, note);
        items.push_back(node.type == Node::Type::Map ? Format("{}: {}", item.key, value) : value);
      }
      const std::string whole = node.type == Node::Type::List ? Format("[{}]", JoinTexts(items, ", "))
                                                              : Format("{{{}}}", JoinTexts(items, ", "));
      return whole.size() > 60 ? (node.type == Node::Type::List ? "[...]" : "{...}") : whole;
    }
  }
  return {};
}

struct Described {
  std::string name;
  std::vector<FieldNote> fields;
};

std::vector<FieldNote> FieldsOf(Object& object) {
  std::vector<FieldNote> notes;
  Node map;
  Fields fields(map, notes);
  if (auto* component = dynamic_cast<Component*>(&object)) {
    component->DescribeWithSwitch(fields);
  } else {
    object.Describe(fields);
  }
  return notes;
}

void WriteFields(std::ostringstream& page, const Described& described, const Comments& comments) {
  for (const FieldNote& note : described.fields) {
    page << Format("- `{}`: {}", note.name, TypeLabel(note));
    const bool isShown = note.value.type != Node::Type::Map;
    if (const std::string value = Written(note.value, &note); isShown && !value.empty() && value != "[]") {
      page << Format("; `{}`", value);
    }
    if (const auto comment = comments.ofMember.find({described.name, note.name}); comment != comments.ofMember.end()) {
      page << ". " << comment->second;
    }
    page << '\n';
  }
}

}  // namespace

std::string KindsReference(const std::filesystem::path& sources) {
  const Comments comments = ReadComments(sources);
  std::vector<Kinds::Entry> kinds = Kinds::All();
  std::erase_if(kinds, [&](const Kinds::Entry& kind) { return !comments.defined.contains(kind.name); });

  std::vector<Described> described;
  for (const Kinds::Entry& kind : kinds) described.push_back({kind.name, FieldsOf(*kind.factory())});
  // The plain records that the kinds' fields hold, and those that they hold in turn.
  std::map<std::string, Described> records;
  std::vector<const FieldNote*> pending;
  for (const Described& owner : described) {
    for (const FieldNote& note : owner.fields) pending.push_back(&note);
  }
  while (!pending.empty()) {
    const FieldNote& note = *pending.back();
    pending.pop_back();
    if (!note.describeRecord || records.contains(PlainName(*note.type))) continue;
    Described& record = records[PlainName(*note.type)] = {PlainName(*note.type), {}};
    note.describeRecord(record.fields);
    for (const FieldNote& inner : record.fields) pending.push_back(&inner);
  }

  // Each list of kinds, by the interface that it takes, with the fields that are such lists.
  std::map<std::string, std::pair<const TypeFilter*, std::set<std::string>>> lists;
  const auto noteLists = [&](const Described& owner) {
    for (const FieldNote& note : owner.fields) {
      if (note.filter) {
        auto& list = lists[PlainName(*note.filter->type)];
        list.first = note.filter;
        list.second.insert(Format("{}.{}", owner.name, note.name));
      }
    }
  };
  std::ranges::for_each(described, noteLists);
  for (const auto& [name, record] : records) noteLists(record);

  std::ostringstream page;
  page << "# Reference\n\nEvery kind that data may name, the lists that take it, and its fields: their types, then "
          "their "
          "defaults where they have one. The page is made from the code, so do not edit it; after a change to a kind, "
          "run `LANTERNKEEP_WRITE_REFERENCE=1 ./test -R Reference` to make it again.\n\n## Lists of kinds\n\n";
  for (const auto& [name, list] : lists) {
    std::vector<std::string> takes;
    for (const Kinds::Entry& kind : kinds) {
      if (list.first->accepts(*kind.factory())) takes.push_back(kind.name);
    }
    takes.erase(std::ranges::unique(takes).begin(), takes.end());
    page << Format("- `{}`, in {}, takes {}\n", name, JoinTexts({list.second.begin(), list.second.end()}, ", "),
                   takes.empty() ? "no kind yet" : JoinTexts(takes, ", "));
  }
  page << "\n## Kinds\n";
  for (size_t i = 0; i < kinds.size(); ++i) {
    const auto object = kinds[i].factory();
    std::vector<std::string> places;
    if (dynamic_cast<const DataAsset*>(object.get())) places.emplace_back("a file of its own");
    if (dynamic_cast<const Component*>(object.get())) places.emplace_back("an object of a template or scene");
    for (const auto& [name, list] : lists) {
      if (list.first->accepts(*object)) places.push_back(Format("`{}`", name));
    }
    page << Format("\n### {}\n\n", kinds[i].name);
    auto comment = comments.ofClass.find(QualifiedName(*kinds[i].type));
    if (comment == comments.ofClass.end()) comment = comments.ofClass.find(kinds[i].name);
    if (comment != comments.ofClass.end()) page << comment->second << ' ';
    page << Format("Goes in {}.\n\n", places.empty() ? "no list" : JoinTexts(places, ", "));
    WriteFields(page, described[i], comments);
  }
  page << "\n## Records\n\nThe plain values that fields of the kinds hold, written as a map of their own fields.\n";
  for (const auto& [name, record] : records) {
    page << Format("\n### {}\n\n", name);
    if (const auto comment = comments.ofClass.find(name); comment != comments.ofClass.end()) {
      page << comment->second << "\n\n";
    }
    WriteFields(page, record, comments);
  }
  return page.str();
}

}  // namespace lk
