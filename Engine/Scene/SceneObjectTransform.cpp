/*
 * Caches the world transform and recomputes it on demand: the local setters mark an object and its
 * descendants stale, and LocalToWorld refreshes a stale one when asked. World setters convert to
 * the parent's frame and then use the local setters.
 */
#include "Engine/Scene/SceneObject.h"

namespace lk {

void SceneObject::SetLocalPosition(Vec2 position) {
  if (std::exchange(_position, position) != position) InvalidateWorld();
}

void SceneObject::SetLocalRotation(float degrees) {
  if (std::exchange(_rotation, degrees) != degrees) InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec2 scale) {
  if (std::exchange(_scale, scale) != scale) InvalidateWorld();
}

void SceneObject::SetPosition(Vec2 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

float SceneObject::Rotation() const { return _parent ? _parent->Rotation() + _rotation : _rotation; }

void SceneObject::SetRotation(float degrees) { SetLocalRotation(_parent ? degrees - _parent->Rotation() : degrees); }

Vec2 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

void SceneObject::InvalidateWorld() {
  // Below a stale object everything is stale already.
  if (std::exchange(_isWorldStale, true)) return;
  for (const auto& child : _children) child->InvalidateWorld();
}

void SceneObject::RefreshWorld() const {
  const Affine local = Affine::From(_position, _rotation, _scale);
  // Going through the parent's LocalToWorld refreshes stale ancestors first. So a fresh object has
  // no stale ancestor, which is what lets InvalidateWorld stop early.
  _world = _parent ? _parent->LocalToWorld() * local : local;
  _isWorldStale = false;
}

}  // namespace lk
