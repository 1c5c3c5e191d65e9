/*
 * Fills the list with the given cards on opening and sorts it, passing no select callback as
 * nothing is chosen here.
 */
#include "Scripts/UI/Expeditions/Cards/DeckViewPanel.h"

#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Framework/UI/PanelBase.h"

namespace lk {

void DeckViewPanel::OnActivated() {
  ShowCards(_deckView, Data()->Cards);
  _deckView.View().Sort();
}

void DeckViewPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_deckView", _deckView);
}

}  // namespace lk
