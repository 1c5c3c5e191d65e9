#include "Scripts/Cores/Settings/GameSettingsCore.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Scripts/Cores/Save/SaveUtility.h"

namespace lk {

std::filesystem::path GameSettingsCore::SavePath() { return Paths::PersistentData() / "GlobalData" / "settings.ini"; }

Task<> GameSettingsCore::Load(CancellationToken /*token*/) {
  const auto stored = SaveUtility::TryLoadCustomDataFile<GameSettings>(SavePath(), DataFormat::Json);
  try {
    ApplyGameSettings(std::make_shared<GameSettings>(stored));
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

void GameSettingsCore::SaveSettings() const {
  SaveUtility::SaveCustomDataFile(*Settings(), SavePath(), DataFormat::Json);
}

void GameSettingsCore::ClearData() { SaveUtility::ClearData(SavePath()); }

}  // namespace lk
