/*
 * Works out the resources of a finished run on activation, shows a row for each, and hands the
 * same map to the location manager on deactivation. The button only converts the items and closes,
 * so the way home does not depend on OnDone.
 */
#include "Scripts/UI/Expeditions/Rewards/JourneyResultPanel.h"

#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Resources/ItemSettings.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"
#include "Scripts/UI/Match3/ItemResultUI.h"

namespace lk {

void JourneyResultPanel::Enable() { _done->AddListener(this, &JourneyResultPanel::OnDone); }

void JourneyResultPanel::Disable() { _done->RemoveListeners(this); }

void JourneyResultPanel::OnActivated() {
  // Taken at opening, so that OnDeactivated can tell whether this game is still the running one.
  _session = Core()->SessionToken();
  ShowTutorialOnce();
  ShowResources();
}

void JourneyResultPanel::ShowResources() {
  _result = ExpeditionsCore::GetResourcesResult(*Data()->State);
  _view.Clear();
  for (const auto& [resource, count] : _result) _view.AddItem()->Fill(resource, count);
}

void JourneyResultPanel::OnDone() {
  // A click that comes once the panel is inactive must not convert the items a second time.
  if (!IsActive()) return;
  ExpeditionsCore::ConvertItems(*Data()->State, *Core());
  Close();
}

void JourneyResultPanel::OnDeactivated() {
  // A cancelled session gets no result and no change of location. The map is cleared only after
  // this call, which still needs it.
  if (!_session.IsCancelled()) LocationManagerShortcuts::LocationManager(Core())->SwapFromExpedition(_result);
  _view.Clear();
  _result.clear();
}

void JourneyResultPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_content", _content);
  fields("_uiResult", _uiResult);
  fields("_done", _done);
}

}  // namespace lk
