/*
 * Wires the strip's buttons while the component is enabled: two fold and unfold it, and one opens
 * the history. The skip toggle has no listener here; its state is read and set on request.
 */
#include "Scripts/UI/Dialogs/DialogsControlPanel.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/History/HistoryPanel.h"

namespace lk {

bool DialogsControlPanel::IsSkipTextOn() const { return _skipText->IsOn(); }

void DialogsControlPanel::SetSkipTextOn(bool isOn) { _skipText->SetOn(isOn); }

void DialogsControlPanel::Enable() {
  _showButton->AddListener(this, [this] { SetUnfolded(true); });
  _hideButton->AddListener(this, [this] { SetUnfolded(false); });
  _history->AddListener(this, [this] { Origin()->Open<HistoryPanel>(); });
}

void DialogsControlPanel::Disable() {
  // These are the same three buttons that Enable listens to; one added there belongs here too, or
  // it would gain another listener each time the strip is enabled.
  for (const Ref<DecorationButton>& button : {_showButton, _hideButton, _history}) button->RemoveListeners(this);
}

// Folding leaves the strip's object active: it turns transparent and lets clicks through, and the
// show button appears in its place.
void DialogsControlPanel::SetUnfolded(bool isUnfolded) {
  _canvasGroup->SetAlpha(isUnfolded ? 1 : 0);
  _canvasGroup->SetBlocksRaycasts(isUnfolded);
  _showButton->Owner().SetActive(!isUnfolded);
}

void DialogsControlPanel::Describe(Fields& fields) {
  fields("_canvasGroup", _canvasGroup);
  fields("_showButton", _showButton);
  fields("_hideButton", _hideButton);
  fields("_skipText", _skipText);
  fields("_history", _history);
  fields("_hideTextButton", _hideTextButton);
}

}  // namespace lk
