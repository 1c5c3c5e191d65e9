#include "Scripts/UI/Shared/InputTextPanel.h"

#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {

void InputTextPanel::OnAwoken() {
  _apply->AddListener(this, &InputTextPanel::OnApply);
  _inputField->OnSubmitted.Add(this, [this](const std::string&) { OnApply(); });
  _inputField->OnSelected.Add(this, &InputTextPanel::OnSelect);
}

void InputTextPanel::OnActivated() {
  _inputField->SetText({});
  LocShortcuts::SubscribeLoc(_header, Data()->Header, Origin());
  _inputField->SetFocusOnSelect(!ScreenKeyboard::IsSupported());
  _inputField->Focus();
}

void InputTextPanel::OnDeactivated() {
  _keyboard.reset();
  LocShortcuts::UnsubscribeLoc(_header, Origin());
}

void InputTextPanel::OnSelect(const std::string& /*text*/) {
  if (ScreenKeyboard::IsSupported()) _keyboard.emplace();
}

void InputTextPanel::Tick(float /*delta*/) {
  if (_keyboard) {
    _inputField->SetText(_keyboard->Text());
  } else if (!_inputField->IsFocused()) {
    // The field cannot take the focus while the panel appears, and hovering the button takes it away.
    _inputField->Focus();
  }
}

void InputTextPanel::OnApply() {
  if (!IsActive() || _inputField->Text().empty()) return;
  const auto data = Data();
  Close();
  data->OnComplete(_inputField->Text());
}

void InputTextPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_inputField", _inputField);
  fields("_header", _header);
  fields("_apply", _apply);
}

}  // namespace lk
