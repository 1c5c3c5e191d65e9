#pragma once

#include <deque>
#include <vector>

#include "Scripts/Framework/PartSystem/IOrigin.h"
#include "Scripts/GameSystems/Expeditions/Visual/IVisualNode.h"

namespace lk {

class NodesLayer;

/// Plays presentation steps strictly one after another, so that the models never wait for the screen.
/// A step that fails is logged and the next one plays. Share-own a player: a step may destroy its owner.
class VisualCore final : public virtual Object {
 public:
  /// The expedition system, whose parts the steps work on.
  const Ref<IOrigin>& Origin() const { return _origin; }
  void SetOrigin(Ref<IOrigin> origin) { _origin = origin; }
  APartHolder& OriginParts() const { return _origin->Holder(); }

  /// False while a step plays or waits, and while the player is disabled.
  bool AllDone() const { return _state == State::Idle; }

  /// An idle player starts the step before this returns.
  void PushNode(VisualNode node);

  template <std::derived_from<IVisualNode> T, class... Args>
  void Push(Args&&... args) {
    PushNode(std::make_shared<T>(std::forward<Args>(args)...));
  }

  /// Whatever is pushed until the matching `EndLayer` plays at the same time, as one step.
  void BeginLayer();
  void EndLayer();

  void Enable();
  /// Drops the waiting steps and cancels the one that plays.
  void Disable();

 private:
  enum class State { Idle, Run, Disabled };

  Task<> RunExecute(CancellationToken token);

  Ref<IOrigin> _origin;
  State _state = State::Disabled;
  std::deque<VisualNode> _runNodes;
  std::vector<std::shared_ptr<NodesLayer>> _buildLayers;
  CancellationSource _cancellation;
};

/// Keeps a build layer open for the length of a scope.
class [[nodiscard]] NodeLayerCreator {
 public:
  explicit NodeLayerCreator(VisualCore& core) : _core(core) { core.BeginLayer(); }
  NodeLayerCreator(const NodeLayerCreator&) = delete;
  NodeLayerCreator& operator=(const NodeLayerCreator&) = delete;
  ~NodeLayerCreator() {
    if (_core) _core->EndLayer();
  }

 private:
  Ref<VisualCore> _core;
};

}  // namespace lk
