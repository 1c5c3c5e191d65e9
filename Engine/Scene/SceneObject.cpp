/*
 * Implements the tree of scene objects and their life from creation to destruction. Component
 * hooks may call back into these methods, so flags are settled for a whole subtree before its
 * hooks run, and components are walked by index. An object new to a scene passes through
 * EnterScene, while later moves and switches go through RefreshActivity. Destroy ends in
 * SceneGraph::Bury, which keeps the memory for callers still on the stack.
 */
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <stdexcept>

#include "Engine/Core/Format.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Serialization/Fields.h"

namespace lk {

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  const auto object = std::make_shared<SceneObject>(std::move(name));
  (parent ? *parent : SceneGraph::MainScene()).Adopt(object);
  return object;
}

SceneObject::~SceneObject() {
  // A child can outlive its parent when someone else holds it, and would otherwise keep a dangling
  // pointer.
  for (const auto& child : _children) child->_parent = nullptr;
}

void SceneObject::Destroy() {
  // The raised flag makes ShouldBeActive false, so the refresh below switches off the whole
  // subtree. It also ends a nested Destroy from a hook right here.
  if (std::exchange(_isDying, true)) return;
  const auto self = Hold(*this);
  // A disable hook may still move a child to safety, as a list does that returns its rows to their pool.
  RefreshActivity();

  std::vector<std::shared_ptr<SceneObject>> doomed;
  // Destroy hooks may add children, so the subtree is collected again until its size stays the
  // same. With 3 objects and a hook that adds one, the passes see 3, 4 and 4, and the last one
  // stops. Objects from earlier passes are notified again.
  for (size_t notified = 0;; notified = doomed.size()) {
    doomed.clear();
    Flatten(doomed);
    if (doomed.size() == notified) break;
    // From here on SetParent ignores these objects, so a hook can no longer move them out.
    for (const auto& object : doomed) object->_isDying = true;
    for (const auto& object : doomed) {
      for (size_t i = 0; i < object->_components.size(); ++i) object->_components[i]->NotifyDestroyed();
    }
  }

  // Lifetimes end only after the last hook, so the hooks of one doomed object can still reach the
  // others.
  for (const auto& object : doomed) {
    for (const auto& component : object->_components) component->EndLifetime();
    object->EndLifetime();
  }
  // Only the top of the subtree leaves its parent; the descendants stay attached below it.
  Detach();
  SceneGraph::Bury(self);
}

void SceneObject::KeepAcrossScenes() { SetParent(SceneGraph::PersistentScene(), Placement::KeepWorld); }

void SceneObject::SetActive(bool isActive) {
  if (std::exchange(_isActive, isActive) == isActive) return;
  ++SceneGraph::_revision;
  RefreshActivity();
}

void SceneObject::SetParent(Ref<SceneObject> parent, Placement placement) {
  if (_isDying) return;
  SceneObject& target = parent ? *parent : SceneGraph::MainScene();
  // A cycle would make the recursive walks through parents and children endless.
  if (target.IsInside(*this)) throw std::invalid_argument(Format("{} cannot be put inside itself", DebugName()));

  // The world values depend on the old parent, so they are converted before Detach. A world scale
  // of 2 under a parent scale of 4 becomes 0.5; if either axis of the parent is 0, the local scale
  // stays as it was. Writing the members directly is enough because Adopt invalidates the cached
  // transform.
  if (placement == Placement::KeepWorld) {
    const Vec2 parentScale = target.WorldScale();
    _position = target.ToLocal(Position());
    _rotation = Rotation() - target.Rotation();
    if (parentScale.x != 0 && parentScale.y != 0) _scale = WorldScale() / parentScale;
  }
  target.Adopt(Detach());
}

void SceneObject::Adopt(const std::shared_ptr<SceneObject>& child) {
  child->_parent = this;
  _children.push_back(child);
  child->InvalidateWorld();
  ++SceneGraph::_revision;
  // An object already in a scene has been through EnterScene, so only its activity can change.
  // Under a parent outside any scene, a new child stays inactive and no hook runs.
  if (_isInScene && !child->_isInScene) {
    child->EnterScene();
  } else {
    child->RefreshActivity();
  }
}

void SceneObject::Attach(const std::shared_ptr<Component>& component) {
  component->_owner = this;
  _components.push_back(component);
  // Outside a scene the component is only stored, and EnterScene creates it later.
  if (!_isInScene || _isDying) return;
  component->Create();
  component->RefreshLiveness();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  // For "Row/Icon" the name is "Row" and the rest is "Icon". A Row without an Icon below it yields
  // nothing, and the search goes on to the next Row.
  const auto matches = [&](const std::shared_ptr<SceneObject>& child) -> Ref<SceneObject> {
    if (child->_name != name) return {};
    return slash == std::string_view::npos ? Ref<SceneObject>(child) : child->Find(path.substr(slash + 1));
  };
  // The children are the first to be searched, and where most names are found: that costs no queue.
  for (const auto& child : _children) {
    if (const Ref<SceneObject> found = matches(child)) return found;
  }
  // Breadth first: the queue holds objects whose children are still to be compared, so nearer
  // matches win.
  std::deque<const SceneObject*> open;
  for (const auto& child : _children) open.push_back(child.get());
  for (; !open.empty(); open.pop_front()) {
    for (const auto& child : open.front()->_children) {
      if (const Ref<SceneObject> found = matches(child)) return found;
      open.push_back(child.get());
    }
  }
  return {};
}

int SceneObject::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!_parent) return;
  const auto from = _parent->_children.begin() + SiblingIndex();
  const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
  if (from == to) return;
  // With children A B C D, moving A to index 2 rotates the first three into B C A D; moving D to
  // index 1 rotates the last three into A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  ++SceneGraph::_revision;
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void SceneObject::Describe(Fields& fields) {
  fields("Name", _name);
  fields("Active", _isActive);
  fields("Position", _position);
  fields("Rotation", _rotation);
  fields("Scale", _scale);
  fields("Layer", _layer);
  fields.Require(_layer >= 0 && _layer < 32, "a layer is a number from 0 to 31");
  // Reading writes the transform members directly, past the setters, so the cache has to be
  // dropped here.
  InvalidateWorld();
}

std::string SceneObject::DebugName() const { return Parent() ? Format("{}/{}", _parent->DebugName(), _name) : _name; }

std::shared_ptr<SceneObject> SceneObject::Detach() {
  // Taken before the erase, because the parent's list may hold the last other owner.
  auto self = Hold(*this);
  if (_parent) std::erase(std::exchange(_parent, nullptr)->_children, self);
  ++SceneGraph::_revision;
  return self;
}

void SceneObject::Flatten(std::vector<std::shared_ptr<SceneObject>>& objects) {
  objects.push_back(Hold(*this));
  for (const auto& child : _children) child->Flatten(objects);
}

void SceneObject::EnterScene() {
  std::vector<SceneObject*> parentsFirst;
  std::vector<SceneObject*> childrenFirst;
  // Parents are settled before their children, since ShouldBeActive reads the parent's flag.
  const auto enter = [&](const auto& self, SceneObject& object) -> void {
    object._isInScene = true;
    object._isActiveInScene = object.ShouldBeActive();
    parentsFirst.push_back(&object);
    for (const auto& child : object._children) self(self, *child);
    childrenFirst.push_back(&object);
  };
  enter(enter, *this);

  // Children are created before their parents, so a parent's Create finds its descendants ready.
  // The raw pointers survive a hook that destroys an object, because Bury keeps it until
  // FreeDestroyed.
  for (SceneObject* object : childrenFirst) {
    for (size_t i = 0; i < object->_components.size() && !object->_isDying; ++i) object->_components[i]->Create();
  }
  for (SceneObject* object : parentsFirst) {
    for (size_t i = 0; i < object->_components.size(); ++i) object->_components[i]->RefreshLiveness();
  }
}

bool SceneObject::ShouldBeActive() const {
  return _isActive && !_isDying && (_isSceneRoot || (_parent && _parent->_isActiveInScene));
}

void SceneObject::RefreshActivity() {
  // All flags are settled before the first hook runs. Hooks may switch other objects; those calls stack their
  // components above ours and take them off again.
  static Immortal<std::vector<Component*>> stack;
  std::vector<Component*>& affected = *stack;
  const auto settle = [&](const auto& self, SceneObject& object) -> void {
    const bool isActive = object.ShouldBeActive();
    // An unchanged flag ends the descent, as the objects below depend on nothing else further up.
    if (std::exchange(object._isActiveInScene, isActive) == isActive) return;
    for (const auto& component : object._components) affected.push_back(component.get());
    for (const auto& child : object._children) self(self, *child);
  };

  const size_t first = affected.size();
  settle(settle, *this);
  for (size_t i = first; i < affected.size(); ++i) affected[i]->RefreshLiveness();
  affected.resize(first);
}

}  // namespace lk
