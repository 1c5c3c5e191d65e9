/*
 * Hands the collected steps over to a player in order and empties the group, so that no step plays
 * twice.
 */
#include "Scripts/GameSystems/Expeditions/Visual/NodesGroup.h"

#include "Scripts/GameSystems/Expeditions/Visual/VisualCore.h"

namespace lk {

void NodesGroup::Connect(VisualCore& core) {
  for (auto& step : _nodes) core.PushNode(std::move(step));
  _nodes.clear();
}

NodesLayer& NodesGroup::NewStep() { return *_nodes.emplace_back(std::make_shared<NodesLayer>()); }

}  // namespace lk
