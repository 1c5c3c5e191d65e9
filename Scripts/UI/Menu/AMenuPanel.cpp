/*
 * Holds what the menu panels share: buttons for loading and settings, a version line and the
 * question before quitting. The button listeners are added on awakening, while the one for
 * language changes lasts from activation to deactivation.
 */
#include "Scripts/UI/Menu/AMenuPanel.h"

#include "Engine/Core/Format.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/SystemInfo.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Messages/MessageCore.h"
#include "Scripts/Cores/Settings/GameSettings.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Saves/SavePanel.h"
#include "Scripts/UI/Settings/SettingsPanel.h"

namespace lk {

void AMenuPanel::OnAwoken() {
  _loadButton->AddListener(this, [this] { Origin()->Open<SavePanel>({.Logic = SavePaneLogic::Load}); });
  _settingsButton->AddListener(this, [this] { Origin()->Open<SettingsPanel>(); });
}

void AMenuPanel::OnActivated() {
  _settings = Origin()->Origin()->Settings();
  _settings->OnLocChangedEvent.Add(this, &AMenuPanel::ShowVersion);
  // The event reports only later changes, so the first text is set directly.
  ShowVersion();
}

void AMenuPanel::OnDeactivated() {
  // Unsubscribes from the object stored on activation and then forgets it, so a repeated call does
  // nothing.
  if (_settings) _settings->OnLocChangedEvent.Remove(this, &AMenuPanel::ShowVersion);
  _settings = nullptr;
}

void AMenuPanel::ShowVersion() {
  // Without a configured text the English pattern serves: version 1.2 gives "version 1.2". A
  // localized text needs its own {0} to show the number.
  const std::string pattern = _versionText.empty() ? "version {0}" : LocShortcuts::GetLoc(Origin(), _versionText);
  _versionField->SetText(FormatText(pattern, SystemInfo::Version()));
}

void AMenuPanel::OnQuit() {
  const Ref<MainCore> core = Origin()->Origin();
  // Application::Quit is passed on as a callback and not called here, so the game doesn't end
  // before the message has run it.
  MainCoreExt::MessageCore(core)->Quit().ShowMessage(core, &Application::Quit);
}

void AMenuPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_loadButton", _loadButton);
  fields("_settingsButton", _settingsButton);
  fields("_versionField", _versionField);
  fields("_versionText", _versionText);
}

}  // namespace lk
