#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/Framework/UI/PanelWithoutData.h"

namespace lk {

class Label;

/// What the main and the in-game menu share: the version line, and the buttons for loading, settings and quitting.
class AMenuPanel : public PanelWithoutData {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnAwoken() override;
  void OnActivated() override;

  void OnQuit();

  Ref<DecorationButton> _loadButton;

 private:
  Ref<DecorationButton> _settingsButton;
  Ref<Label> _versionField;
};

}  // namespace lk
