#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Input/Key.h"
#include "Engine/Input/ScreenKeyboard.h"
#include "Scripts/Framework/UI/PanelWithData.h"

namespace lk {

class InputField;
class Label;

struct InputTextPanelData : APanelData {
  /// The text key of the prompt.
  std::string Header;
  Callback<void(std::string)> OnComplete;
};

/// Asks for one line of text, which must not be blank, and reports it without the spaces around it. Closing it in any
/// other way than applying reports nothing.
class InputTextPanel final : public PanelWithData<InputTextPanelData> {
 public:
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void OnAwoken() override;
  void OnActivated() override;
  void OnDeactivated() override;

  void OnSelect(const std::string& text);
  void OnApply();
  void FocusOnceReleased();

  Ref<InputField> _inputField;
  Ref<Label> _header;
  Ref<DecorationButton> _apply;
  std::optional<ScreenKeyboard> _keyboard;
  std::vector<Key> _heldAtOpening;
};

}  // namespace lk
