#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Affine.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace lk {

/// Whether an object that changes its parent stays where it is in the world or keeps its local values.
enum class Placement { KeepLocal, KeepWorld };
/// Whether a search also looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene graph: a name, a 2D transform, components and children, both of which it owns.
///
/// Destroy runs the hooks of the whole subtree at once and empties every Ref to it; the memory stays until the frame
/// has ended, so any callback may destroy its own caller.
class SceneObject final : public virtual Object {
 public:
  /// A new, active object under `parent`, or at the top level of the main scene.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

  /// An object outside any scene, as templates are: no hook runs on it. Everything else uses Create or Instantiate.
  explicit SceneObject(std::string name) : _name(std::move(name)) {}
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() override;

  void Destroy();
  /// Moves the object to the top level of a scene that is never unloaded.
  void KeepAcrossScenes();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The physics layer, from 0 to 31.
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  /// The object's own switch.
  bool IsActive() const { return _isActive; }
  void SetActive(bool isActive);
  /// Switched on, like all its parents, and part of a scene.
  bool IsActiveInScene() const { return _isActiveInScene; }

  /// Empty at the top level of a scene.
  Ref<SceneObject> Parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }
  /// Makes the object its parent's last child. An empty parent means the top level of the main scene.
  void SetParent(Ref<SceneObject> parent, Placement placement = Placement::KeepLocal);
  /// Valid until the children change; copy it before a walk that may change them.
  std::span<const std::shared_ptr<SceneObject>> Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  SceneObject& Child(int index) const { return *_children.at(static_cast<size_t>(index)); }
  /// True for the object itself, too.
  bool IsInside(const SceneObject& ancestor) const;
  /// The nearest descendant of that name; "Row/Icon" looks for an Icon below the nearest Row.
  Ref<SceneObject> Find(std::string_view path) const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  Vec2 LocalPosition() const { return _position; }
  void SetLocalPosition(Vec2 position);
  /// Degrees, counter-clockwise.
  float LocalRotation() const { return _rotation; }
  void SetLocalRotation(float degrees);
  Vec2 LocalScale() const { return _scale; }
  void SetLocalScale(Vec2 scale);

  Vec2 Position() const { return LocalToWorld().origin; }
  void SetPosition(Vec2 position);
  float Rotation() const;
  void SetRotation(float degrees);
  /// The product of the scales from the top level down.
  Vec2 WorldScale() const;
  const Affine& LocalToWorld() const {
    if (_isWorldStale) RefreshWorld();
    return _world;
  }
  Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }

  std::span<const std::shared_ptr<Component>> Components() const { return _components; }
  /// In a scene the component's hooks run before this returns, so pass what they need to its constructor.
  template <std::derived_from<Component> T, class... Args>
  Ref<T> AddComponent(Args&&... args) {
    const auto component = std::make_shared<T>(std::forward<Args>(args)...);
    Attach(component);
    return component;
  }
  void Attach(const std::shared_ptr<Component>& component);

  /// The first component that is a T, which may be an interface.
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  /// Looks at this object, then upwards.
  template <class T>
  Ref<T> GetComponentInParent() const {
    const Ref<T> found = GetComponent<T>();
    return found || !_parent ? found : _parent->GetComponentInParent<T>();
  }
  /// Looks at this object, then depth first at its descendants.
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    Ref<T> found = GetComponent<T>();
    for (size_t i = 0; !found && i < _children.size(); ++i) {
      if (_children[i]->IsFoundBy(search)) found = _children[i]->GetComponentInChildren<T>(search);
    }
    return found;
  }
  /// Appends every T on this object and its descendants, depth first.
  template <class T>
  void CollectComponentsInChildren(std::vector<Ref<T>>& found, Search search = Search::ActiveOnly) const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
    for (const auto& child : _children) {
      if (child->IsFoundBy(search)) child->CollectComponentsInChildren(found, search);
    }
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> found;
    CollectComponentsInChildren(found, search);
    return found;
  }

  /// Takes an object that has no parent yet as the last child. In a scene, its hooks run now.
  void Adopt(const std::shared_ptr<SceneObject>& child);

  CancellationToken DestroyToken() const { return CancellationToken(*this); }
  void Describe(Fields& fields) override;
  /// The path from the top level, as in "Hud/Quests/Title".
  std::string DebugName() const override;

 private:
  friend class SceneGraph;

  bool IsFoundBy(Search search) const { return _isActive || search == Search::IncludeInactive; }
  std::shared_ptr<SceneObject> Detach();
  void EnterScene();
  bool ShouldBeActive() const;
  void RefreshActivity();
  void InvalidateWorld();
  void RefreshWorld() const;
  void Flatten(std::vector<std::shared_ptr<SceneObject>>& objects);

  std::string _name;
  SceneObject* _parent = nullptr;
  std::vector<std::shared_ptr<SceneObject>> _children;
  std::vector<std::shared_ptr<Component>> _components;
  Vec2 _position;
  Vec2 _scale{1, 1};
  float _rotation = 0;
  int _layer = 0;
  mutable Affine _world;
  mutable bool _isWorldStale = true;
  bool _isActive = true;
  bool _isActiveInScene = false;
  bool _isInScene = false;
  bool _isSceneRoot = false;
  bool _isDying = false;
};

}  // namespace lk
