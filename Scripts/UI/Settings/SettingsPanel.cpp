/*
 * Connects the controls of the settings screen to the shared settings record, which they write to
 * directly. Listeners are added once in OnAwoken; each opening then copies the current values into
 * the controls. Closing hands the record to the settings core. A pair of tabs splits the controls
 * over two canvases, and the text tab has a sample field for trying out the text settings.
 */
#include "Scripts/UI/Settings/SettingsPanel.h"

#include <algorithm>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Cores/Localization/AvailableLoc.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Settings/GameSettings.h"
#include "Scripts/Cores/Settings/GameSettingsCore.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Dialogs/DialogTextField.h"
#include "Scripts/UI/Settings/SettingsSlider.h"

namespace lk {

void SettingsPanel::OnAwoken() {
  _isCensored->OnValueChanged.Add(this, [this](bool isOn) { Settings()->SetCensored(isOn); });
  _localizationDropdown->OnValueChanged.Add(this, &SettingsPanel::OnLanguageChosen);
  _testButton->AddListener(this, [this] { _textField->ShowText(_testText); });
  // The list order gives the tab numbers: 0 for the game settings, 1 for the text settings, with
  // one canvas enabled at a time.
  _tabs.Bind({_gameSettingsButton, _textSettingsButton}, [this](int tab) {
    _gameSettings->SetComponentEnabled(tab == 0);
    _textSettings->SetComponentEnabled(tab == 1);
    if (tab == 1) _textField->ShowText(_testText);
  });
}

void SettingsPanel::OnActivated() {
  // Set without notice, so that filling the box does not count as the player's change.
  _isCensored->SetOnWithoutNotify(Settings()->IsCensored());
  FillSliders();
  FillLanguages();
  _textField->SubscribeLogic();
  _tabs.Select(0);
}

void SettingsPanel::OnDeactivated() {
  LocShortcuts::UnsubscribeLoc(_locHeader, Origin());
  _textField->UnsubscribeLogic();
  Origin()->Origin()->SettingsCore()->ApplyGameSettings(Hold(*Settings()));
}

Ref<GameSettings> SettingsPanel::Settings() const { return Origin()->Origin()->Settings(); }

// SettingsSlider::Set calls back once at its end, so opening the panel already writes to the
// record: a stored sound volume of 40 comes back as SetSfxVolume(40), and the audio core is set
// again.
void SettingsPanel::FillSliders() {
  // The volume callbacks capture this by value, since they are still called after the function has
  // returned.
  const Ref<GameSettings> settings = Settings();
  const Ref<AudioCore> audio = AudioCoreExtension::AudioCoreOf(Origin());
  // The record keeps its values within these ranges when it is read, so the two must not differ.
  constexpr Vec2Int kSpeed = GameSettings::kSymbolsPerSecondRange;
  constexpr Vec2Int kFont = GameSettings::kFontSizeRange;
  _textSpeedSlider->Set(kSpeed.x, kSpeed.y, settings->SymbolsPerSecond(),
                        Bind(settings.Get(), &GameSettings::SetSymbolsPerSecond));
  _fontSizeSlider->Set(kFont.x, kFont.y, settings->FontSize(), Bind(settings.Get(), &GameSettings::SetFontSize));
  _fontAlphaSlider->Set(0, 100, settings->FontAlpha(), Bind(settings.Get(), &GameSettings::SetFontAlpha));
  _soundSlider->Set(0, 100, settings->SfxVolume(), [=](int volume) {
    // The record is updated before the audio core's SfxValue is read.
    settings->SetSfxVolume(volume);
    audio->SetSoundsVolume(audio->SfxValue());
  });
  _musicSlider->Set(0, 100, settings->MusicVolume(), [=](int volume) {
    settings->SetMusicVolume(volume);
    audio->SetMusicVolume(audio->MusicValue());
  });
}

void SettingsPanel::FillLanguages() {
  LocShortcuts::SubscribeLoc(_locHeader, _locKey, Origin());
  // The dropdown's options follow this list one to one, which is why OnLanguageChosen can use the
  // option's index on it.
  const auto& languages = LocShortcuts::LocCoreOf(Origin())->AvailableLocs();
  std::vector<std::string> labels;
  std::ranges::transform(languages, std::back_inserter(labels), &AvailableLoc::GetLabel);
  _localizationDropdown->SetOptions(std::move(labels));
  // A match at the third language gives index 2. Without a match the dropdown's value is left
  // alone.
  const auto current = std::ranges::find(languages, Settings()->Localization(), &AvailableLoc::LocId);
  if (current != languages.end())
    _localizationDropdown->SetValueWithoutNotify(static_cast<int>(current - languages.begin()));
}

void SettingsPanel::OnLanguageChosen(int index) {
  // at() throws if the index is outside the list.
  Settings()->SetLocalization(LocShortcuts::LocCoreOf(Origin())->AvailableLocs().at(index).LocId());
}

void SettingsPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_isCensored", _isCensored);
  fields("_textSpeedSlider", _textSpeedSlider);
  fields("_fontSizeSlider", _fontSizeSlider);
  fields("_fontAlphaSlider", _fontAlphaSlider);
  fields("_soundSlider", _soundSlider);
  fields("_musicSlider", _musicSlider);
  fields("_textField", _textField);
  fields("_testButton", _testButton);
  fields("_testText", _testText);
  fields("_locHeader", _locHeader);
  fields("_locKey", _locKey);
  fields("_localizationDropdown", _localizationDropdown);
  fields("_gameSettings", _gameSettings);
  fields("_textSettings", _textSettings);
  fields("_gameSettingsButton", _gameSettingsButton);
  fields("_textSettingsButton", _textSettingsButton);
}

}  // namespace lk
