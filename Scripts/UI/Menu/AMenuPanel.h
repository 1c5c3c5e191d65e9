#pragma once

#include <string>

#include "Engine/Assets/Asset.h"
#include "Scripts/Framework/UI/PanelWithoutData.h"

namespace lk {

class GameSettings;
class Label;

/// What the main and the in-game menu share: the version line, and the buttons for loading, settings and quitting.
/// The version line follows the language while the menu is open, since the settings can be changed from it.
class AMenuPanel : public PanelWithoutData {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnAwoken() override;
  void OnActivated() override;
  void OnDeactivated() override;

  void OnQuit();

  Ref<DecorationButton> _loadButton;

 private:
  void ShowVersion();

  Ref<DecorationButton> _settingsButton;
  Ref<Label> _versionField;
  /// A text with "{0}" for the version; without one the line reads "version " and the version.
  std::string _versionText;

  Ref<GameSettings> _settings;
};

}  // namespace lk
