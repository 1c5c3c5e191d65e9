#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "Engine/Scene/SceneObject.h"

namespace lk {

/// Owns the loaded scenes and gives their components the frame hooks.
///
/// A scene is an unseen scene object whose children are the scene's top-level objects; destroying it unloads the scene.
class SceneGraph {
 public:
  /// Makes a scene of an object that is in none. The hooks of its descendants have run when this returns.
  static Ref<SceneObject> AddScene(const std::shared_ptr<SceneObject>& root);
  /// Where objects without a parent go. It is the oldest scene, made on demand.
  static SceneObject& MainScene();
  /// The scene that survives UnloadScenes.
  static SceneObject& PersistentScene();
  /// Every scene, the persistent one first.
  static std::span<const std::shared_ptr<SceneObject>> Scenes();

  /// Destroys all scenes but the persistent one, oldest first.
  static void UnloadScenes();
  /// Destroys everything and frees its memory.
  static void Clear();

  /// Changes whenever an object is added, removed, moved among the others or switched, or a component becomes live or
  /// stops being so. Whoever caches a walk over the graph compares it.
  static std::uint64_t Revision() { return _revision; }

  /// OnFirstFrame and OnFrame.
  static void RunFrameHooks(float delta);
  static void RunLateFrameHooks(float delta);
  /// Frees the memory of what was destroyed during the frame.
  static void FreeDestroyed();

 private:
  friend class Component;
  friend class SceneObject;

  static void Open(const std::shared_ptr<SceneObject>& root);
  static void Schedule(Component& component);
  static void Bury(std::shared_ptr<SceneObject> object);

  static inline std::uint64_t _revision = 0;
};

}  // namespace lk
