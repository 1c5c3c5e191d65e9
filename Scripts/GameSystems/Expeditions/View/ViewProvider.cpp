/*
 * Carries the run's requests to the screen. Loot, events, battles and defeat become nodes pushed
 * to the map's visual core, which plays them in its queue, while mana costs and card selection go
 * straight to the UI root. The end of a journey is passed on to ExpeditionsCore.
 */
#include "Scripts/GameSystems/Expeditions/View/ViewProvider.h"

#include <utility>

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleData.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/CardsHand.h"
#include "Scripts/GameSystems/Expeditions/Battle/IBattleViewProvider.h"
#include "Scripts/GameSystems/Expeditions/Battle/Nodes/BattleResultNode.h"
#include "Scripts/GameSystems/Expeditions/Battle/Nodes/StartBattleNode.h"
#include "Scripts/GameSystems/Expeditions/Events/ExpeditionEvent.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/Loot/LootItem.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionMapRoot.h"
#include "Scripts/GameSystems/Expeditions/Map/MapVisualCore.h"
#include "Scripts/GameSystems/Expeditions/View/MapNodes.h"
#include "Scripts/GameSystems/Expeditions/Visual/VisualCore.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryTabData.h"

namespace lk {

// The visual core is looked up once and kept, so the provider goes on pushing to the map that
// stood when it was made.
ViewProvider::ViewProvider(Ref<ExpeditionsCore> core, std::shared_ptr<IBattleViewProvider> battleView)
    : _core(core),
      _visualCore(core->ExpeditionView()->GetPart<MapVisualCore>()->Core()),
      _battleView(std::move(battleView)) {}

Ref<GameCore> ViewProvider::GetGameCore() const { return _core->Origin(); }

// Asks the core on each call, unlike the stored visual core.
Ref<ExpeditionMapRoot> ViewProvider::ExpeditionView() const { return _core->ExpeditionView(); }

// Wraps each asset in a state of its own and skips empty handles: three handles with one empty
// give two items. The step is pushed even when no item is left.
void ViewProvider::OnGiveLoot(const std::vector<Asset<LootItem>>& loot) {
  LootList states;
  for (const Asset<LootItem>& item : loot) {
    if (item) states.push_back(std::make_shared<LootItemState>(item));
  }
  _visualCore->Push<GiveLootNode>(std::move(states));
}

void ViewProvider::OnRunEvent(Asset<ExpeditionEvent> journeyEvent) {
  // The run is taken from the core when the event is queued, not when the step is played, so the
  // node stays with the run that asked for it.
  _visualCore->Push<RunEventNode>(_core->Expedition(), journeyEvent);
}

void ViewProvider::BattleBegin(std::shared_ptr<BattleModel> battle) { _visualCore->Push<StartBattleNode>(battle); }

void ViewProvider::OnDie() { _visualCore->Push<DieNode>(); }

void ViewProvider::OnBattleEnd(std::shared_ptr<BattleData> data) { _visualCore->Push<BattleResultNode>(data); }

// Walks from the UI root through the battle HUD to the hand, so it relies on both being there, as
// they are needed to show the costs.
void ViewProvider::OnManaCostUpdated() {
  GameCoreShortcuts::UIRoot(GetGameCore())->GetPart<BattleHUDPanel>()->GetPart<CardsHand>()->OnManaCostUpdated();
}

// Opens the panel without a node, so it does not wait for steps already queued on the map.
void ViewProvider::CardSelection(CardSelectionPanelData data) {
  GameCoreShortcuts::UIRoot(GetGameCore())->Open<CardSelectionPanel>(std::move(data));
}

// Not part of IViewProvider, so a caller needs the concrete type.
void ViewProvider::JourneyRegularEnd() { _core->JourneyRegularEnd(); }

}  // namespace lk
