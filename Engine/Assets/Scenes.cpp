/*
 * Loads a scene by copying its asset's object tree into the scene graph, so that the asset stays
 * as authored for the next load.
 */
#include "Engine/Assets/Scenes.h"

#include "Engine/Assets/Catalog.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Tasks/Waits.h"

namespace lk::Scenes {
namespace {

Asset<SceneAsset> firstScene;

Ref<SceneObject> Add(const SceneAsset& asset) { return SceneGraph::AddScene(CopyTree(asset.Root())); }

}  // namespace

Task<Ref<SceneObject>> LoadAdditiveAsync(std::string guid) {
  co_await NextFrame();
  const Asset<SceneAsset> asset(guid);
  co_return asset ? Add(*asset) : nullptr;
}

Task<> UnloadAsync(Ref<SceneObject> scene) {
  if (scene) scene->Destroy();
  co_await NextFrame();
}

void LoadFirst(std::string guid) { LoadInsteadOfFirst(guid, guid); }

void LoadInsteadOfFirst(std::string first, std::string scene) {
  // Both loads come before any change: if either throws, the running scenes still stand and
  // firstScene keeps its value.
  static_cast<void>(Catalog::Load<SceneAsset>(first));
  const SceneAsset& asset = Catalog::Load<SceneAsset>(scene);
  firstScene = Asset<SceneAsset>(std::move(first));
  SceneGraph::UnloadScenes();
  Add(asset);
}

Task<> ReloadFirstAsync() {
  co_await NextFrame();
  LoadFirst(firstScene.Guid());
}

}  // namespace lk::Scenes
