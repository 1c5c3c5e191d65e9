#include "Scripts/GameSystems/Expeditions/Visual/NodesLayer.h"

#include "Engine/Tasks/Waits.h"

namespace lk {

namespace {

/// Turns an error thrown on the spot into a failed task, so that the layer's other nodes still start.
Task<> Start(VisualNode node, Ref<VisualCore> core, CancellationToken token) { co_await node->Execute(core, token); }

}  // namespace

Task<> NodesLayer::Execute(Ref<VisualCore> core, CancellationToken token) {
  std::vector<Task<>> running;
  running.reserve(_nodes.size());
  for (const VisualNode& node : _nodes) running.push_back(Start(node, core, token));
  return WhenAll(std::move(running));
}

}  // namespace lk
