/*
 * Runs one page of a tabbed panel as a toggle paired with a canvas. The owner calls Prepare first,
 * which stores its callback and sets the lock. A click then reaches OnToggled, which only reports
 * the tab; the owner answers with Activated here and Deactivate on the tab it leaves.
 */
#include "Scripts/UI/Expeditions/Journey/APanelTab.h"

#include <utility>

#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Cores/Tooltips/TooltipRects.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {

void APanelTab::Prepare(Callback<void(Ref<APanelTab>)> onToggled) {
  _onToggled = std::move(onToggled);
  // An unrestricted tab short-circuits past the save, so its _part is not looked up.
  const bool isOpen = !_isRestricted || GameCoreShortcuts::GameCore(Origin())->GetGameSave()->IsUIPartOpened(_part);
  if (_tooltip) _tooltip->SetComponentEnabled(!isOpen);
  _toggle->SetInteractable(isOpen);
  _toggle->SetOnWithoutNotify(false);
}

void APanelTab::Activated() {
  _toggle->SetOnWithoutNotify(true);
  OnActivated();
  _canvas->SetComponentEnabled(true);
}

void APanelTab::Deactivate() {
  // Silent, because a notification would reach the false branch of OnToggled, which turns the
  // toggle straight back on.
  _toggle->SetOnWithoutNotify(false);
  OnDeactivated();
  _canvas->SetComponentEnabled(false);
}

void APanelTab::Enable() { _toggle->OnValueChanged.Add(this, &APanelTab::OnToggled); }

void APanelTab::Disable() { _toggle->OnValueChanged.RemoveAll(this); }

void APanelTab::OnToggled(bool value) {
  if (value) {
    _onToggled(this);
  } else {
    // A tab is left only by choosing another.
    _toggle->SetOnWithoutNotify(true);
  }
}

void APanelTab::Describe(Fields& fields) {
  fields("_toggle", _toggle);
  fields("_canvas", _canvas);
  fields("_isRestricted", _isRestricted);
  fields("_tooltip", _tooltip);
  fields("_part", _part);
}

}  // namespace lk
