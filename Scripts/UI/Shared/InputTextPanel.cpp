#include "Scripts/UI/Shared/InputTextPanel.h"

#include "Engine/Input/Input.h"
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
  // The key that opened the panel, such as the one that ended a dialog, is still down, and its text or its repeats
  // would land in the field: typing begins once every key held now has been let go.
  _heldAtOpening.clear();
  for (size_t key = 0; key < kKeyCount; ++key) {
    if (IsTypingKey(static_cast<Key>(key)) && Input::IsHeld(static_cast<Key>(key))) {
      _heldAtOpening.push_back(static_cast<Key>(key));
    }
  }
  FocusOnceReleased();
}

void InputTextPanel::FocusOnceReleased() {
  std::erase_if(_heldAtOpening, [](Key key) { return !Input::IsHeld(key); });
  if (_heldAtOpening.empty()) _inputField->Focus();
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
    // The field cannot take the focus while the panel appears.
    FocusOnceReleased();
  }
}

void InputTextPanel::OnApply() {
  // Spaces and marks that show nothing are no text alone, and those around a name are no part of it.
  std::string text = InputField::Trimmed(_inputField->Text());
  if (!IsActive() || text.empty()) return;
  const auto data = Data();
  Close();
  data->OnComplete(std::move(text));
}

void InputTextPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_inputField", _inputField);
  fields("_header", _header);
  fields("_apply", _apply);
}

}  // namespace lk
