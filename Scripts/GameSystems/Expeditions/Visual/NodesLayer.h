#pragma once

#include "Scripts/Framework/Pools/CacheList.h"
#include "Scripts/GameSystems/Expeditions/Visual/IVisualNode.h"

namespace lk {

/// A step made of others that play at the same time. It ends with the slowest of them.
class NodesLayer final : public IVisualNode {
 public:
  void PushNode(VisualNode node) { _nodes.push_back(std::move(node)); }

  Task<> Execute(Ref<VisualCore> core, CancellationToken token) override;

 private:
  CacheList<VisualNode> _nodes;
};

}  // namespace lk
