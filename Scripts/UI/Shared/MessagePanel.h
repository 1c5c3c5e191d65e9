#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Scripts/Framework/UI/PanelWithData.h"

namespace lk {

class Label;

struct MessagePanelData : APanelData {
  std::string MessageKey;
  /// Take the places of {0} and {1} in the message.
  std::vector<std::string> Arguments;
  Callback<void()> OnSuccess;
  std::string SuccessTextKey;
  Callback<void()> OnClose;
  /// Without one there is no cancel button, and the close key does nothing.
  std::string CloseTextKey;
};

/// Asks a question. A button's callback runs as soon as the panel has started to close; a question that has a cancel
/// button and is closed in any other way answers OnClose after its hide.
class MessagePanel final : public PanelWithData<MessagePanelData> {
 public:
  bool IsCloseByEscape() const override;
  void Describe(Fields& fields) override;

 private:
  void OnAwoken() override;
  void OnActivated() override;
  void OnDeactivated() override;

  void OnSuccess() { Answer(Data()->OnSuccess); }
  void OnCancel() { Answer(Data()->OnClose); }
  void Answer(Callback<void()> callback);
  /// Again on a change of language, as the buttons' texts follow it by themselves.
  void ShowMessage();

  Ref<DecorationButton> _successButton;
  Ref<DecorationButton> _cancelButton;
  Ref<Label> _message;
  Ref<Label> _successText;
  Ref<Label> _closeText;
  bool _wasCallback = false;
};

}  // namespace lk
