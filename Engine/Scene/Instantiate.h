#pragma once

#include <concepts>
#include <memory>

#include "Engine/Scene/SceneObject.h"

namespace lk {

/// A copy of an object's subtree outside any scene: its described fields, with references to objects inside the
/// subtree pointing at their copies.
std::shared_ptr<SceneObject> CopyTree(SceneObject& original);

/// Copies a template, or any other object, under `parent` or to the top level of the main scene. The copy keeps the
/// original's local placement, and its hooks have run when this returns.
Ref<SceneObject> Instantiate(SceneObject& original, Ref<SceneObject> parent = {});

Ref<Component> InstantiateOwnerOf(Component& original, Ref<SceneObject> parent);

/// Copies the component's object and gives the copy of the component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(T& original, Ref<SceneObject> parent = {}) {
  return InstantiateOwnerOf(original, parent).template As<T>();
}

}  // namespace lk
