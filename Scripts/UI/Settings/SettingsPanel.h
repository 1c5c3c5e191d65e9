#pragma once

#include <string>

#include "Scripts/Framework/UI/PanelWithoutData.h"
#include "Scripts/UI/Widgets/ToggleTabs.h"

namespace lk {

class DialogTextField;
class Dropdown;
class GameSettings;
class Label;
class SettingsSlider;

/// Edits the player's settings in place, so that every change is seen or heard at once. The file is written when the
/// panel closes.
class SettingsPanel final : public PanelWithoutData {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnAwoken() override;
  void OnActivated() override;
  void OnDeactivated() override;

  Ref<GameSettings> Settings() const;
  void FillSliders();
  void FillLanguages();
  void OnLanguageChosen(int index);

  Ref<Toggle> _isCensored;
  Ref<SettingsSlider> _textSpeedSlider;
  Ref<SettingsSlider> _fontSizeSlider;
  Ref<SettingsSlider> _fontAlphaSlider;
  Ref<SettingsSlider> _soundSlider;
  Ref<SettingsSlider> _musicSlider;
  Ref<DialogTextField> _textField;
  Ref<DecorationButton> _testButton;
  std::string _testText;
  Ref<Label> _locHeader;
  std::string _locKey;
  Ref<Dropdown> _localizationDropdown;
  Ref<Canvas> _gameSettings;
  Ref<Canvas> _textSettings;
  Ref<Toggle> _gameSettingsButton;
  Ref<Toggle> _textSettingsButton;

  ToggleTabs _tabs;
};

}  // namespace lk
