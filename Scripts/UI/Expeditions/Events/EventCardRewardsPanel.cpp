/*
 * Lists the gained cards, sorted, and reports back when the panel is deactivated.
 */
#include "Scripts/UI/Expeditions/Events/EventCardRewardsPanel.h"

#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Framework/UI/PanelBase.h"

namespace lk {

void EventCardRewardsPanel::OnActivated() {
  ShowCards(_deckView, Data()->Cards);
  _deckView.View().Sort();
}

void EventCardRewardsPanel::OnDeactivated() {
  _deckView.Clear();
  // Called from deactivation and not from a button, so the way the panel was closed makes no
  // difference.
  Data()->OnClose();
}

void EventCardRewardsPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_deckView", _deckView);
}

}  // namespace lk
