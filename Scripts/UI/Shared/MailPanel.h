#pragma once

#include <string>

#include "Engine/Core/Callback.h"
#include "Scripts/Framework/UI/PanelWithData.h"

namespace lk {

class Label;

struct MailPanelData : APanelData {
  std::string TextKey;
  Callback<void()> OnRead;
};

/// A letter of one or more pages. OnRead runs after the hide, however the panel was closed.
class MailPanel final : public PanelWithData<MailPanelData> {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnAwoken() override;
  void OnActivated() override;
  void OnDeactivated() override;

  void OnNext();
  void ShowPage(int page);

  Ref<Label> _textField;
  Ref<DecorationButton> _nextButton;
  Ref<DecorationButton> _close;
};

}  // namespace lk
