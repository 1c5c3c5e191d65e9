#pragma once

#include <utility>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/GameSystems/Expeditions/Visual/IVisualNode.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryTabData.h"

namespace lk {

class ExpeditionEvent;
class ExpeditionModel;
class VisualCore;

/// Plays a staged event, with every panel that its answers open, and then ends the point.
class RunEventNode final : public IVisualNode {
 public:
  RunEventNode(Ref<ExpeditionModel> expedition, Asset<ExpeditionEvent> event)
      : _expedition(expedition), _event(event) {}

  Task<> Execute(Ref<VisualCore> core, CancellationToken token) override;

 private:
  Ref<ExpeditionModel> _expedition;
  Asset<ExpeditionEvent> _event;
};

/// Offers found items. What the player does not pack is left behind.
class GiveLootNode final : public IVisualNode {
 public:
  explicit GiveLootNode(LootList loot) : _loot(std::move(loot)) {}

  Task<> Execute(Ref<VisualCore> core, CancellationToken token) override;

 private:
  LootList _loot;
};

/// Tells the player that the run is lost. The step does not wait for the answer.
class DieNode final : public IVisualNode {
 public:
  Task<> Execute(Ref<VisualCore> core, CancellationToken token) override;
};

}  // namespace lk
