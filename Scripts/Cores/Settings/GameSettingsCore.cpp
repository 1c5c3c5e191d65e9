#include "Scripts/Cores/Settings/GameSettingsCore.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/Cores/Save/SaveUtility.h"

namespace lk {

std::filesystem::path GameSettingsCore::SavePath() { return Paths::PersistentData() / "GlobalData" / "settings.ini"; }

Task<> GameSettingsCore::Load(CancellationToken /*token*/) {
  // The file is written at once: one read that fails must not cost the player their settings.
  std::optional<GameSettings> stored = SaveUtility::TryLoadCustomDataFile<GameSettings>(SavePath(), DataFormat::Json);
  if (!stored) stored = SaveUtility::TryLoadCustomDataFile<GameSettings>(SavePath(), DataFormat::Json);
  _isUnread = !stored;
  auto settings = std::make_shared<GameSettings>(std::move(stored).value_or(GameSettings()));
  // Until start-up has settled, nothing is the player's change.
  _started = Serializer::ToNode(*settings);
  try {
    ApplyGameSettings(std::move(settings));
  } catch (const FileError&) {
    // Logged already, and a full disk is no reason to keep the player from their saves.
  }
  co_return;
}

void GameSettingsCore::ReadWithoutWriting() {
  try {
    if (Files::IsFile(SavePath())) SaveUtility::ReadEachFieldOver(ParseJson(Files::Read(SavePath())), *_data);
  } catch (const std::exception& error) {
    Log::Warning(error.what());
  }
}

void GameSettingsCore::ApplyGameSettings(std::shared_ptr<GameSettings> settings) {
  _data = std::move(settings);
  Settings()->Apply();
  SaveSettings();
}

void GameSettingsCore::OnStarted() { _started = Serializer::ToNode(*_data); }

void GameSettingsCore::SaveSettings() {
  const auto takeStored = [this](const GameSettings& stored) { TakeStoredValues(stored); };
  if (!SaveUtility::ReadBeforeFirstWrite<GameSettings>(_isUnread, SavePath(), DataFormat::Json, takeStored)) return;
  SaveUtility::SaveCustomDataFile(*Settings(), SavePath(), DataFormat::Json);
}

// The file's values, with what the player has changed since start-up laid over them. They go into the current record,
// since its listeners stay with it.
void GameSettingsCore::TakeStoredValues(const GameSettings& stored) {
  Node merged = Serializer::ToNode(stored);
  const Node current = Serializer::ToNode(*_data);
  for (Node& field : merged.items) {
    const Node* now = current.Find(field.key);
    const Node* before = _started.Find(field.key);
    if (now && (!before || WriteJson(*now) != WriteJson(*before))) field = *now;
  }
  const std::string language = _data->Localization();
  Serializer::ReadOver(merged, Reader::Form::Copy, *_data);
  _data->Apply();
  if (_data->Localization() != language) _data->OnLocChangedEvent.Invoke();
}

void GameSettingsCore::ClearData() { SaveUtility::ClearData(SavePath()); }

}  // namespace lk
