#pragma once

#include <memory>
#include <string>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Task.h"

namespace lk {

/// An authored scene: top-level objects that are loaded and unloaded together.
class SceneAsset final : public DataAsset {
 public:
  explicit SceneAsset(std::shared_ptr<SceneObject> root) : _root(std::move(root)) {}

  /// The object whose children are the scene's top-level objects.
  SceneObject& Root() const { return *_root; }

 private:
  std::shared_ptr<SceneObject> _root;
};

/// Loads scenes by GUID. A loaded scene is the object whose children are its top-level objects.
namespace Scenes {

/// Adds the scene to those loaded, in the next frame. Gives an empty reference when the catalog has no such scene.
Task<Ref<SceneObject>> LoadAdditiveAsync(std::string guid);
/// Destroys the scene's objects at once; the task ends in the next frame, when their memory is free.
Task<> UnloadAsync(Ref<SceneObject> scene);

/// Starts the application's first scene in place of all others. Throws when the catalog has no such scene.
void LoadFirst(std::string guid);
/// Starts another scene in place of all others, this once, in the first scene's stead: a reload starts the first.
/// Throws when the catalog lacks either scene.
void LoadInsteadOfFirst(std::string first, std::string scene);
/// In the next frame, destroys every scene but the persistent one and starts the first scene afresh.
Task<> ReloadFirstAsync();

}  // namespace Scenes
}  // namespace lk
