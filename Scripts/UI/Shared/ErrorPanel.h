#pragma once

#include <string>

#include "Scripts/Framework/UI/PanelWithData.h"

namespace lk {

class Button;
class Label;

struct ErrorPanelData : APanelData {
  std::string Error;
  std::string StackTrace;
};

/// Shows a logged error, and puts it on the clipboard with its stack trace.
class ErrorPanel final : public PanelWithData<ErrorPanelData> {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnAwoken() override;
  void OnActivated() override;

  void CopyError();

  std::string _messageKey;
  Ref<Label> _textField;
  Ref<Button> _copy;
};

}  // namespace lk
