/*
 * Holds the scene roots, the scheduled components and the destroyed objects in one process-wide
 * graph. Components enter the schedule through Schedule and are dropped at the end of
 * RunLateFrameHooks when they are no longer live or want no frames. Destroyed objects arrive
 * through Bury and stay allocated until FreeDestroyed, which therefore belongs after the frame's
 * hooks.
 */
#include "Engine/Scene/SceneGraph.h"

#include <vector>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"

namespace lk {
namespace {

struct Graph {
  /// The persistent scene first.
  std::vector<std::shared_ptr<SceneObject>> scenes;
  std::vector<std::shared_ptr<SceneObject>> destroyed;
  /// The components that may want frame hooks, in the order they became live.
  std::vector<Ref<Component>> scheduled;
};

Graph& TheGraph() {
  static Immortal<Graph> graph;
  return *graph;
}

/// Components scheduled during the walk wait for the next one.
template <class Hook>
void ForEachLive(Hook hook) {
  const std::vector<Ref<Component>>& scheduled = TheGraph().scheduled;
  // Walks by index, since a hook that schedules a component may reallocate the vector.
  for (size_t i = 0, count = scheduled.size(); i < count; ++i) {
    Component* component = scheduled[i].Get();
    if (component && component->IsLive()) Log::Guarded(component, [&] { hook(*component); });
  }
}

}  // namespace

Ref<SceneObject> SceneGraph::AddScene(const std::shared_ptr<SceneObject>& root) {
  // The persistent scene must take index 0 first, because MainScene and UnloadScenes count from
  // index 1.
  PersistentScene();
  Open(root);
  return root;
}

SceneObject& SceneGraph::MainScene() {
  return Scenes().size() > 1 ? *Scenes()[1] : *AddScene(std::make_shared<SceneObject>("main"));
}

SceneObject& SceneGraph::PersistentScene() {
  auto& scenes = TheGraph().scenes;
  if (scenes.empty()) Open(std::make_shared<SceneObject>("persistent"));
  return *scenes.front();
}

std::span<const std::shared_ptr<SceneObject>> SceneGraph::Scenes() { return TheGraph().scenes; }

void SceneGraph::UnloadScenes() {
  while (Scenes().size() > 1) Scenes()[1]->Destroy();
}

void SceneGraph::Clear() {
  // A destroy hook may open a scene again, for example by creating an object without a parent, so
  // this repeats until none is left.
  while (!Scenes().empty()) {
    UnloadScenes();
    PersistentScene().Destroy();
  }
  FreeDestroyed();
  TheGraph().scheduled.clear();
}

void SceneGraph::RunFrameHooks(float delta) {
  ForEachLive([](Component& component) {
    if (!std::exchange(component._hadFirstFrame, true)) component.OnFirstFrame();
  });
  ForEachLive([delta](Component& component) {
    // A component scheduled by an OnFirstFrame hook is already part of this second walk; the flag
    // holds it back until its own first frame has run.
    if (component._hadFirstFrame && component._wantsFrames) component.OnFrame(delta);
  });
}

void SceneGraph::RunLateFrameHooks(float delta) {
  ForEachLive([delta](Component& component) {
    if (component._wantsLateFrames) component.OnLateFrame(delta);
  });
  std::erase_if(TheGraph().scheduled, [](const Ref<Component>& component) {
    if (!component) return true;
    // Clearing the flag along with the entry lets Schedule add the component again later.
    component->_isScheduled = component->IsLive() && (component->_wantsFrames || component->_wantsLateFrames);
    return !component->_isScheduled;
  });
}

void SceneGraph::FreeDestroyed() {
  // A destructor may destroy more.
  while (!TheGraph().destroyed.empty()) std::exchange(TheGraph().destroyed, {}).clear();
}

void SceneGraph::Open(const std::shared_ptr<SceneObject>& root) {
  TheGraph().scenes.push_back(root);
  // Must precede EnterScene: a root has no parent, so without this flag ShouldBeActive would leave
  // the whole scene inactive.
  root->_isSceneRoot = true;
  root->EnterScene();
  ++_revision;
}

void SceneGraph::Schedule(Component& component) {
  if (!component._wantsFrames && !component._wantsLateFrames) return;
  if (!std::exchange(component._isScheduled, true)) TheGraph().scheduled.emplace_back(component);
}

void SceneGraph::Bury(std::shared_ptr<SceneObject> object) {
  std::erase(TheGraph().scenes, object);
  TheGraph().destroyed.push_back(std::move(object));
}

}  // namespace lk
