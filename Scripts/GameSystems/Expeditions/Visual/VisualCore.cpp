/*
 * Queues steps and plays them one at a time in a coroutine. A pushed step goes into the innermost
 * open layer, or else into the run queue, where an idle player starts its loop at once.
 */
#include "Scripts/GameSystems/Expeditions/Visual/VisualCore.h"

#include "Engine/Core/Log.h"
#include "Scripts/GameSystems/Expeditions/Visual/NodesLayer.h"

namespace lk {

void VisualCore::PushNode(VisualNode node) {
  if (!_buildLayers.empty()) {
    _buildLayers.back()->PushNode(std::move(node));
    return;
  }
  _runNodes.push_back(std::move(node));
  if (_state == State::Idle) RunExecute(_cancellation.Token()).Forget();
}

void VisualCore::BeginLayer() { _buildLayers.push_back(std::make_shared<NodesLayer>()); }

void VisualCore::EndLayer() {
  if (_buildLayers.empty()) return;  // Disable has dropped it.
  // Taken off the stack before it is pushed, so that a nested layer lands in the one around it and
  // not in itself.
  VisualNode layer = std::move(_buildLayers.back());
  _buildLayers.pop_back();
  PushNode(std::move(layer));
}

void VisualCore::Enable() {
  if (_state != State::Disabled) return;
  _state = State::Idle;
  if (!_runNodes.empty()) RunExecute(_cancellation.Token()).Forget();
}

void VisualCore::Disable() {
  _state = State::Disabled;
  _runNodes.clear();
  _buildLayers.clear();
  _cancellation.Cancel();
}

// Each loop keeps the token it started with, so one that outlives a Disable cannot run beside its successor.
Task<> VisualCore::RunExecute(CancellationToken token) {
  _state = State::Run;
  while (!_runNodes.empty()) {
    const VisualNode node = std::move(_runNodes.front());
    _runNodes.pop_front();
    try {
      co_await node->Execute(this, token);
    } catch (const std::exception& error) {
      if (!dynamic_cast<const CancelledError*>(&error)) Log::Exception(error, node.get());
    }
    // The state stays untouched here: Disable has set it, and a later Enable may have started
    // another loop that relies on it.
    if (token.IsCancelled()) co_return;
  }
  _state = State::Idle;
}

}  // namespace lk
