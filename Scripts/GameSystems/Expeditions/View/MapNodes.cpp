/*
 * Plays the map's queued steps for events, loot and defeat. Each step finds the UI or the cores by
 * walking up from the visual core's origin. The event and loot steps stay unfinished while their
 * panels are open, checking once a frame, whereas the defeat step finishes right after showing its
 * message.
 */
#include "Scripts/GameSystems/Expeditions/View/MapNodes.h"

#include "Engine/Core/Callback.h"
#include "Engine/Core/Log.h"
#include "Engine/Tasks/Waits.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Messages/MessageCore.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Events/ExpeditionEvent.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCoreShortcuts.h"
#include "Scripts/GameSystems/Expeditions/Model/ExpeditionModel.h"
#include "Scripts/GameSystems/Expeditions/Visual/VisualCore.h"
#include "Scripts/UI/Expeditions/Events/EventsPanel.h"
#include "Scripts/UI/Expeditions/Inventory/InventoryPanel.h"
#include "Scripts/UI/Fader/FadePanel.h"

namespace lk {

Task<> RunEventNode::Execute(Ref<VisualCore> core, CancellationToken token) {
  if (!_event) co_return;
  const Ref<UIRoot> ui = core->Origin()->GetPartUpwards<UIRoot>();
  ui->Open<EventsPanel>({.PlayerState = _expedition->GetPlayerState(), .ExpeditionEvent = _event});
  // The panel is one of them, so this also goes on when an action of the answer has closed it.
  while (ui->IsAnyOpen()) co_await NextFrame(token);

  // The point ends between the fader's opening and closing, so the change of screen happens behind
  // the fade.
  const Ref<FadePanel> fader = FadePanelShortcuts::FadePanel(ui);
  co_await fader->Open();
  // The token is checked again because the run may be cancelled while the fader opens. The fader
  // is closed in either case.
  if (!token.IsCancelled()) Log::Guarded(this, [this] { _expedition->PointEventEnd(); });
  co_await fader->Close();
}

Task<> GiveLootNode::Execute(Ref<VisualCore> core, CancellationToken token) {
  const Ref<UIRoot> ui = core->Origin()->GetPartUpwards<UIRoot>();
  const Ref<ExpeditionModel> run = ExpeditionsCoreShortcuts::Expedition(ui);
  // The loot is moved out of the node, so a node can offer it just once.
  ui->Open<InventoryPanel>(InventoryPanelData::ForLoot(run->GetPlayerState(), std::move(_loot)));
  while (ui->IsOpened<InventoryPanel>()) co_await NextFrame(token);
}

Task<> DieNode::Execute(Ref<VisualCore> core, CancellationToken /*token*/) {
  const Ref<ExpeditionsCore> expeditions = core->Origin().As<ExpeditionsCore>();
  // Two steps up: the origin of ExpeditionsCore is the GameCore, whose own origin is the MainCore.
  const Ref<MainCore> main = expeditions->Origin()->Origin();
  // The run is stopped by the message's callback, not by this step.
  MainCoreExt::MessageCore(main)->JourneyExitDie().ShowMessage(
      main, Bind(expeditions.Get(), &ExpeditionsCore::StopExpeditionByDie));
  // With no await in the body, this statement is what makes the function a coroutine.
  co_return;
}

}  // namespace lk
