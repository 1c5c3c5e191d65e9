/*
 * Switches between pages, with _activeTab as the record of the one in view, and refreshes two
 * resource counts on each tick. Opening, a click and closing all pass through OnToggled, which
 * deactivates the old page before it activates the new one.
 */
#include "Scripts/UI/Expeditions/Journey/JourneyPanel.h"

#include "Engine/Core/Callback.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Resources/ItemSettings.h"
#include "Scripts/Cores/Resources/ResourcesContainer.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/UI/Expeditions/Journey/APanelTab.h"

namespace lk {

void JourneyPanel::OnActivated() {
  // All tabs are prepared before the first one opens, because Prepare turns the toggle off.
  for (const Ref<APanelTab>& tab : _tabs) tab->Prepare(Bind(this, &JourneyPanel::OnToggled));
  if (!_tabs.empty()) OnToggled(_tabs.front());
  ShowTutorialOnce();
}

void JourneyPanel::OnToggled(Ref<APanelTab> tab) {
  if (_activeTab) _activeTab->Deactivate();
  // An empty tab is stored too, which leaves no page active.
  _activeTab = tab;
  if (tab) tab->Activated();
}

void JourneyPanel::Tick(float /*delta*/) {
  const ResourcesContainer& resources = Core()->GetGameSave()->Resources();
  _stonesCount->SetText(std::to_string(resources.GetResourceCount(_stone)));
  _dustCount->SetText(std::to_string(resources.GetResourceCount(_dust)));
}

void JourneyPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_tabs", _tabs);
  fields("_stone", _stone);
  fields("_dust", _dust);
  fields("_stonesCount", _stonesCount);
  fields("_dustCount", _dustCount);
}

}  // namespace lk
