#include "Scripts/Cores/Settings/GameSettingsCore.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Scripts/Cores/Save/SaveUtility.h"

namespace lk {

std::filesystem::path GameSettingsCore::SavePath() { return Paths::PersistentData() / "GlobalData" / "settings.ini"; }

Task<> GameSettingsCore::Load(CancellationToken /*token*/) {
  // The file is written at once: one read that fails must not cost the player their settings.
  std::optional<GameSettings> stored = SaveUtility::TryLoadCustomDataFile<GameSettings>(SavePath(), DataFormat::Json);
  if (!stored) stored = SaveUtility::TryLoadCustomDataFile<GameSettings>(SavePath(), DataFormat::Json);
  _isUnread = !stored;
  try {
    ApplyGameSettings(std::make_shared<GameSettings>(std::move(stored).value_or(GameSettings())));
  } catch (const FileError&) {
    // Logged already, and a full disk is no reason to keep the player from their saves.
  }
  co_return;
}

void GameSettingsCore::ApplyGameSettings(std::shared_ptr<GameSettings> settings) {
  _data = std::move(settings);
  Settings()->Apply();
  SaveSettings();
}

void GameSettingsCore::SaveSettings() {
  // Once the file reads, what the player has set since wins over it.
  const auto keepCurrent = [](const GameSettings&) {};
  if (!SaveUtility::ReadBeforeFirstWrite<GameSettings>(_isUnread, SavePath(), DataFormat::Json, keepCurrent)) return;
  SaveUtility::SaveCustomDataFile(*Settings(), SavePath(), DataFormat::Json);
}

void GameSettingsCore::ClearData() { SaveUtility::ClearData(SavePath()); }

}  // namespace lk
