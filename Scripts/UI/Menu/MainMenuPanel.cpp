/*
 * Drives the title screen: its buttons, its animated object, its music and the ways into a
 * session. Opening the menu looks for saves and sets the buttons by the result. Continue hands
 * over the newest save, while a new game builds one from a preset, picked in a separate panel on
 * development builds. The animation and the music are started both on opening and when the menu is
 * shown again.
 */
#include "Scripts/UI/Menu/MainMenuPanel.h"

#include "Engine/Platform/SystemInfo.h"
#include "Scripts/Cores/Audio/AudioCoreExtension.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Save/GamePreset.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Credits/CreditsPanel.h"
#include "Scripts/UI/Memory/MemoryPanel.h"
#include "Scripts/UI/Menu/PresetSelectorPanel.h"

namespace lk {

// Escape needs the core to be enabled as well as the base panel's consent.
bool MainMenuPanel::IsCloseByEscape() const { return PanelBase::IsCloseByEscape() && Core()->IsEnabled(); }

void MainMenuPanel::SetVisible(bool value) {
  PanelBase::SetVisible(value);
  // Follows visibility only while the panel is active, so showing a closed menu does not bring the
  // animation back.
  _animatedObj->SetActive(value && IsActive());
  // A replayed memory has brought music of its own.
  if (value && IsActive()) AudioCoreExtension::PlayLoopClipOnSource(_mainMenu, Origin(), MusicSource::SpecialLayer0);
}

void MainMenuPanel::OnAwoken() {
  AMenuPanel::OnAwoken();
  _continueButton->AddListener(this, &MainMenuPanel::OnContinue);
  _newGame->AddListener(this, &MainMenuPanel::OnNewGame);
  _memoryButton->AddListener(this, [this] { Origin()->Open<MemoryPanel>(); });
  _creditsButton->AddListener(this, [this] { Origin()->Open<CreditsPanel>(); });
  _quitButton->AddListener(this, &MainMenuPanel::OnQuit);
}

void MainMenuPanel::OnActivated() {
  AMenuPanel::OnActivated();
  _animatedObj->SetActive(true);
  // Asked afresh at each opening. Either kind of save is enough, unlike in GameMenuPanel, where
  // only manual ones count.
  const bool hasSave = SaveUtility::IsHaveAutoSave() || SaveUtility::IsHaveManualSave();
  _loadButton->SetInteractable(hasSave);
  _continueButton->SetInteractable(hasSave);
  // So that Enter goes on with the game for a returning player, and starts one for a new player.
  (hasSave ? _continueButton : _newGame)->Select();
  AudioCoreExtension::PlayLoopClipOnSource(_mainMenu, Origin(), MusicSource::SpecialLayer0);
}

void MainMenuPanel::OnDeactivated() {
  AMenuPanel::OnDeactivated();
  _animatedObj->SetActive(false);
}

void MainMenuPanel::OnContinue() {
  std::string passedOver;
  std::shared_ptr<GameSave> save = SaveUtility::GetLastSave(&passedOver);
  Core()->StartNewest(std::move(save), passedOver);
}

void MainMenuPanel::OnNewGame() {
  // Other builds go straight in with _basePreset and never see the selector.
  if (!SystemInfo::IsDevelopmentBuild()) return StartNewGame(_basePreset);
  Origin()->Open<PresetSelectorPanel>({.OnSelect = Bind(this, &MainMenuPanel::StartNewGame)});
}

void MainMenuPanel::StartNewGame(Asset<GamePreset> preset) {
  // Each start builds a new GameSave, so sessions begun from the same preset do not share one.
  Core()->StartSession(std::make_shared<GameSave>(*preset), preset->Intro()).Forget();
}

void MainMenuPanel::Describe(Fields& fields) {
  AMenuPanel::Describe(fields);
  fields("_continueButton", _continueButton);
  fields("_newGame", _newGame);
  fields("_memoryButton", _memoryButton);
  fields("_creditsButton", _creditsButton);
  fields("_quitButton", _quitButton);
  fields("_basePreset", _basePreset);
  fields("_animatedObj", _animatedObj);
  fields("_mainMenu", _mainMenu);
}

}  // namespace lk
