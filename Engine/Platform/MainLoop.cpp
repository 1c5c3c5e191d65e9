#include "Engine/Platform/MainLoop.h"

#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/TweenAnimator.h"

namespace lk::MainLoop {

void Update(float delta) {
  Clock::BeginFrame(delta);
  SceneGraph::RunFrameHooks(delta);
  TweenAnimator::Update(delta);
  FrameWait::ResumeDue(WaitPhase::Update);
  SceneGraph::RunLateFrameHooks(delta);
}

void EndFrame() {
  FrameWait::ResumeDue(WaitPhase::EndOfFrame);
  SceneGraph::FreeDestroyed();
}

void Shutdown() {
  detail::RunningTask::DestroyAll();
  SceneGraph::Clear();
  // The last hooks may have started more.
  detail::RunningTask::DestroyAll();
  TweenAnimator::Clear();
  Catalog::Clear();
}

}  // namespace lk::MainLoop
