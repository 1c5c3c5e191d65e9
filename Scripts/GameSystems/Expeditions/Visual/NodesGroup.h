#pragma once

#include <vector>

#include "Scripts/Framework/Pools/Pool.h"
#include "Scripts/GameSystems/Expeditions/Visual/NodesLayer.h"

namespace lk {

/// The steps that one action of a model produces, in order. Steps still in it when it goes back to its pool are
/// dropped.
///
/// Nodes are given by class and constructor arguments, so that a muted group can skip making them.
class NodesGroup final : public IPoolable {
 public:
  static Rented<NodesGroup> Get(bool isMuted = false) {
    auto group = Pool<NodesGroup>::Get();
    group->_isMuted = isMuted;
    return group;
  }

  /// Adds a new last step.
  template <std::derived_from<IVisualNode> T, class... Args>
  void Append(Args&&... args) {
    if (!_isMuted) NewStep().PushNode(std::make_shared<T>(std::forward<Args>(args)...));
  }

  /// Adds to the first step, not the last.
  template <std::derived_from<IVisualNode> T, class... Args>
  void Join(Args&&... args) {
    if (_isMuted) return;
    (_nodes.empty() ? NewStep() : *_nodes.front()).PushNode(std::make_shared<T>(std::forward<Args>(args)...));
  }

  /// Moves the steps to a player.
  void Connect(VisualCore& core);

  void Clean() override { _nodes.clear(); }

 private:
  NodesLayer& NewStep();

  std::vector<std::shared_ptr<NodesLayer>> _nodes;
  bool _isMuted = false;
};

}  // namespace lk
