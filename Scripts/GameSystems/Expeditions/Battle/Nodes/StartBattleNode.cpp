/*
 * Opens a battle behind a fade and then stays pending until the battle is over, which keeps later
 * steps waiting. The fader is closed again even when cancellation has skipped the start.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Nodes/StartBattleNode.h"

#include "Engine/Tasks/Waits.h"
#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/UI/Expeditions/Map/MapHUDPanel.h"
#include "Scripts/UI/Fader/FadePanel.h"

namespace lk {

Task<> StartBattleNode::Execute(Ref<VisualCore> core, CancellationToken token) {
  const auto view = BattleView::Of(*core);
  const auto fader = FadePanelShortcuts::FadePanel(view);
  co_await fader->Open();
  if (!token.IsCancelled()) Log::Guarded(this, [&] { Begin(*core); });
  co_await fader->Close();
  // Three things end the wait: the view is gone, it has no model because the battle was cleared or
  // never begun, or the model reports its end.
  co_await WaitUntil([view] { return !view || !view->Model() || view->Model()->IsEnd(); });
}

void StartBattleNode::Begin(const VisualCore& core) const {
  const auto view = BattleView::Of(core);
  // A battle that an event's answer started begins only after the map's HUD has come back.
  view->GetPartUpwards<UIRoot>()->Close<MapHUDPanel>();
  // The view takes the battle first, so its scene and HUD are set up before the model starts to
  // run.
  view->StartBattle(_battle);
  _battle->StartBattle();
  view->GetPartUpwards<CameraController>()->SetState(CameraState::JourneyBattle);
}

}  // namespace lk
