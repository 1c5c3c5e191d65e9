/*
 * Builds the objects of one authored file from its parsed nodes. A template or scene is read in
 * two passes: the first creates the tree of objects and their components, the second fills the
 * components, whose fields may name any object of the tree. Data assets are read in one go, and
 * those written in place are collected beside the root under GUIDs of their own. References to
 * other assets are only looked up by name here; their kinds and the added checks are handed on in
 * the `AssetFile` for the catalog to test later.
 */
#include "Engine/Assets/AssetFileReader.h"

#include <algorithm>
#include <array>

#include "Engine/Assets/Catalog.h"
#include "Engine/Assets/Scenes.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Spelling.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Serialization/Kinds.h"

namespace lk {
namespace {

// The keys that `Apply` gathers for the object itself; other keys are children, paths into a
// template, `Use` or components.
bool IsObjectField(std::string_view key) {
  constexpr std::array<std::string_view, 6> kFields{"Name", "Active", "Position", "Rotation", "Scale", "Layer"};
  return std::ranges::find(kFields, key) != kFields.end();
}

Object* MatchKindOn(const SceneObject& object, std::string_view kind, TypeFilter filter) {
  for (const auto& owned : object.Components()) {
    Component& component = *owned;
    if (Kinds::NameOf(typeid(component)) == kind && filter.accepts(component)) return &component;
  }
  return nullptr;
}

std::string KindOf(Object& root) {
  if (dynamic_cast<SceneObject*>(&root)) return "Template";
  if (dynamic_cast<SceneAsset*>(&root)) return "Scene";
  return Kinds::NameOf(typeid(root));
}

/// The kinds that the other files named like this one start with: "!DialogSettings or !DialogLayer" for "dialog.x".
std::string KindsNamedLike(std::string_view guid) {
  // "dialog.x" gives "dialog."; without a dot, `npos + 1` wraps to 0, the prefix is empty and no
  // files are searched.
  const std::string prefix(guid.substr(0, guid.find('.') + 1));
  std::vector<std::string> kinds;
  for (const std::string& other : prefix.empty() ? std::vector<std::string>() : Catalog::Guids(prefix)) {
    try {
      // This loads the other files. The file being read is skipped, since it is still loading and
      // the catalog would refuse it.
      Object* root = other == guid ? nullptr : Catalog::Find(other, TypeFilter::Of<Object>());
      if (!root) continue;
      if (std::string kind = "!" + KindOf(*root); std::ranges::find(kinds, kind) == kinds.end()) {
        kinds.push_back(std::move(kind));
      }
    } catch (const std::exception&) {
      // A picture or sound has no kind, and a file with a mistake of its own says so itself.
    }
  }
  std::ranges::sort(kinds);
  if (kinds.empty()) return "as in !Template; Docs/Reference.md lists the kinds";
  return Format("as other {}* files do: {}", prefix, JoinTexts(kinds, " or "));
}

}  // namespace

// Works on an expiring reader because it moves `_file` out, so a reader serves for one file.
AssetFile AssetFileReader::Read(const Node& root) && {
  if (root.type == Node::Type::Null) {
    throw DataError(
        Format("{}:1: the file is empty, where it must start with its kind, {}", Source(), KindsNamedLike(_guid)));
  }
  if (root.kind == "Template") {
    _file.root = ReadTree(root);
    return std::move(_file);
  }
  if (root.kind.empty()) Fail(root, Format("the file must start with its kind, {}", KindsNamedLike(_guid)));
  const auto asset = root.kind == "Scene"
                         ? std::make_shared<SceneAsset>(ReadTree(root))
                         : std::dynamic_pointer_cast<DataAsset>(ReadKind(root, TypeFilter::Of<DataAsset>()));
  asset->SetGuid(_guid);
  _file.root = asset;
  return std::move(_file);
}

std::shared_ptr<SceneObject> AssetFileReader::ReadTree(const Node& root) {
  auto tree = BuildObject(root, _guid);
  for (const auto& [component, node] : _unread) {
    // Object names in the component's fields are searched from its owner.
    _current = component->Owner();
    Fields fields(*this, *node, typeid(*component));
    component->DescribeWithSwitch(fields);
    fields.Finish();
  }
  return tree;
}

// Makes a new object or, with `Use`, a copy of another template, then lays the node's own entries
// over it.
std::shared_ptr<SceneObject> AssetFileReader::BuildObject(const Node& node, std::string defaultName) {
  auto object = std::make_shared<SceneObject>(std::move(defaultName));
  if (const Node* use = node.Find("Use")) {
    const Template<SceneObject> used(ReadText(*use));
    if (!used) Fail(*use, Format("there is no template '{}'{}", use->text, DidYouMean(use->text, Catalog::Guids())));
    // The root's default name, its file's GUID, outlasts the copy. A child comes with an empty one
    // and so keeps the template's name. In both cases a `Name` entry still overrides it in
    // `Apply`.
    const std::string name = object->Name();
    object = CopyTree(*used);
    if (!name.empty()) object->SetName(name);
  }
  Apply(node, *object);
  return object;
}

// Handles the entries in their written order, except that the object's own fields are gathered and
// read together at the end. Components are only found or created here and wait in `_unread`, which
// holds their nodes by address, so the nodes must outlive `ReadTree`.
void AssetFileReader::Apply(const Node& node, SceneObject& object) {
  if (node.type != Node::Type::Map) Fail(node, "expected the fields and components of an object");
  Node own{.type = Node::Type::Map, .line = node.line};
  for (const Node& entry : node.items) {
    if (IsObjectField(entry.key)) {
      own.items.push_back(entry);
    } else if (entry.key == "Children") {
      for (const Node& child : ReadList(entry)) object.Adopt(BuildObject(child, {}));
    } else if (entry.key.starts_with('/')) {
      // "/Body/Hand" looks for "Body/Hand" below this object.
      const Ref<SceneObject> inner = object.Find(std::string_view(entry.key).substr(1));
      if (!inner) Fail(entry, "the template has no such object");
      // The inner object exists already and `Apply` passes over `Use`, so the entry would
      // otherwise be ignored without a word.
      if (const Node* use = entry.Find("Use")) Fail(*use, "an object of a used template cannot use another");
      Apply(entry, *inner);
    } else if (entry.key != "Use") {
      _unread.emplace_back(&ComponentFor(entry, object), &entry);
    }
  }
  Codec<SceneObject>::Read(*this, own, object);
}

// The key is a kind's name, or "Kind.2" for the second component of that kind.
Component& AssetFileReader::ComponentFor(const Node& entry, SceneObject& object) const {
  const size_t dot = entry.key.find('.');
  const std::string kind = entry.key.substr(0, dot);
  // For "Kind.2" the first component of the kind takes this to 1 and the second to 0. If there is
  // only one, the loop finds nothing and a second is attached. Thus an entry changes a component
  // that a used template brought along, or adds its own.
  int ordinal = 1;
  if (dot != std::string::npos) {
    Node suffix = Node::OfText(entry.key.substr(dot + 1));
    suffix.line = entry.line;
    ordinal = static_cast<int>(ReadInteger(suffix, 1, 99));
  }
  for (const auto& component : object.Components()) {
    Component& existing = *component;
    if (Kinds::NameOf(typeid(existing)) == kind && --ordinal == 0) return existing;
  }
  const auto added = std::dynamic_pointer_cast<Component>(Kinds::Create(kind, TypeFilter::Of<Component>()));
  if (!added) {
    Fail(entry,
         Format("unknown component '{}'{}", kind, DidYouMean(kind, Kinds::NamesAccepted(TypeFilter::Of<Component>()))));
  }
  object.Attach(added);
  return *added;
}

// Accepts "Name" for whatever on that object passes the filter, or "Name:Kind" to choose a
// component by its kind. Outside the second pass of a tree there is no object to search from, and
// the base class decides.
Object* AssetFileReader::ResolveObject(const Node& node, TypeFilter filter) {
  if (!_current || node.type == Node::Type::Null) return Reader::ResolveObject(node, filter);
  const std::string_view text = ReadText(node);
  const size_t colon = text.find(':');
  const Ref<SceneObject> object = FindNearest(text.substr(0, colon));
  if (!object) Fail(node, Format("there is no object named \"{}\"", node.text));
  Object* match = colon == text.npos ? MatchOn(*object, filter) : MatchKindOn(*object, text.substr(colon + 1), filter);
  if (!match) Fail(node, Format("\"{}\" has no {}", node.text, TypeName(*filter.type)));
  return match;
}

// Searches below the current object, then tries its own name, then does the same for each parent
// up to the root. Of several objects with one name, the one in the closest scope is found.
Ref<SceneObject> AssetFileReader::FindNearest(std::string_view path) const {
  if (path == ".") return _current;
  for (Ref<SceneObject> scope = _current; scope; scope = scope->Parent()) {
    if (const Ref<SceneObject> found = scope->Find(path)) return found;
    if (scope->Name() == path) return scope;
  }
  return {};
}

// Returns the GUID to store, without loading the asset, so files may refer to each other in a
// circle.
std::string AssetFileReader::ResolveAsset(const Node& node, TypeFilter filter) {
  if (node.type == Node::Type::Map) return ReadNested(node, filter);
  const std::string& text = ReadText(node);
  if (text.empty()) return {};
  // In the file "dialog.main", "/ok" becomes "dialog.main/ok", an asset nested in the same file.
  const std::string guid = text.starts_with('/') ? _guid + text : text;
  // Only the part before the slash is a file of the catalog. Whether the nested asset exists and
  // is of the right kind shows when the reference is validated.
  if (!Catalog::Contains(guid.substr(0, guid.find('/')))) {
    Fail(node, Format("there is no asset \"{}\"{}", guid, DidYouMean(guid, Catalog::Guids())));
  }
  _file.references.push_back({guid, filter, node.line});
  return guid;
}

void AssetFileReader::AddCheck(const Node& node, Check check) {
  _file.checks.push_back({node.key, std::move(check), node.line});
}

// The node is a copy because `Name` is taken out of it: that entry goes into the GUID and is not a
// field of the asset. An unnamed asset gets a number, as in "dialog.main/1". An asset nested in a
// nested one also gets the file's GUID in front, not its parent's.
std::string AssetFileReader::ReadNested(Node node, TypeFilter filter) {
  const Node* name = node.Find("Name");
  std::string guid = Format("{}/{}", _guid, name ? ReadText(*name) : std::to_string(++_unnamedCount));
  std::erase_if(node.items, [](const Node& entry) { return entry.key == "Name"; });

  const auto asset = std::dynamic_pointer_cast<DataAsset>(ReadKind(node, filter));
  if (!asset) Fail(node, "only a data asset can be written in place");
  asset->SetGuid(guid);
  if (!_file.nested.emplace(guid, asset).second) Fail(node, Format("\"{}\" is defined twice", guid));
  return guid;
}

Object* MatchOn(Object& object, TypeFilter filter) {
  if (filter.accepts(object)) return &object;
  const auto* sceneObject = dynamic_cast<const SceneObject*>(&object);
  if (!sceneObject) return nullptr;
  for (const auto& component : sceneObject->Components()) {
    if (filter.accepts(*component)) return component.get();
  }
  return nullptr;
}

}  // namespace lk
