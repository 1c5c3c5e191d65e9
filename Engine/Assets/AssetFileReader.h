#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Reader.h"

namespace lk {

/// What one file of the catalog holds.
struct AssetFile {
  /// A reference whose target is only checked for its kind when the whole catalog is validated.
  struct Reference {
    std::string guid;
    TypeFilter filter;
    int line;
  };

  /// A check that waits for the whole catalog, at the line of the field that it checks.
  struct Check {
    std::string field;
    Reader::Check test;
    int line;
  };

  std::shared_ptr<Object> root;
  /// Assets written in place of a GUID, by their own GUID: the file's, a slash and their name.
  std::map<std::string, std::shared_ptr<DataAsset>, std::less<>> nested;
  std::vector<Reference> references;
  std::vector<Check> checks;
};

/// The object itself or, on a scene object, its first component that passes the filter; otherwise null.
Object* MatchOn(Object& object, TypeFilter filter);

/// Reads one authored file: a data asset, a template or a scene. Docs/Authoring.md shows the formats.
class AssetFileReader final : public Reader {
 public:
  AssetFileReader(std::string guid, std::string source)
      : Reader(Form::Authored, std::move(source)), _guid(std::move(guid)) {}

  AssetFile Read(const Node& root) &&;

  Object* ResolveObject(const Node& node, TypeFilter filter) override;
  std::string ResolveAsset(const Node& node, TypeFilter filter) override;
  void AddCheck(const Node& node, Check check) override;

 private:
  std::shared_ptr<SceneObject> ReadTree(const Node& root);
  std::shared_ptr<SceneObject> BuildObject(const Node& node, std::string defaultName);
  void Apply(const Node& node, SceneObject& object);
  Component& ComponentFor(const Node& entry, SceneObject& object) const;
  Ref<SceneObject> FindNearest(std::string_view path) const;
  std::string ReadNested(Node node, TypeFilter filter);

  std::string _guid;
  AssetFile _file;
  /// Components are filled once all objects exist, so that a field can name any of them.
  std::vector<std::pair<Component*, const Node*>> _unread;
  Ref<SceneObject> _current;
  int _unnamedCount = 0;
};

}  // namespace lk
