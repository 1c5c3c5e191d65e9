/*
 * Keeps the characters and memories the player has opened in a file shared by all games. Load
 * fills the sets at start-up, and each opening adds to them and saves at once. Save merges with
 * the file before writing, so openings made by another copy are kept.
 */
#include "Scripts/Cores/Memory/MemoryCore.h"

#include "Engine/Platform/Paths.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Save/SaveUtility.h"

namespace lk {

void MemoryCore::Data::Describe(Fields& fields) {
  fields("OpenedCharacters", OpenedCharacters);
  // Holds what OnItemOpen receives and IsMemoryOpen looks up.
  fields("OpenedScenes", OpenedScenes);
}

std::filesystem::path MemoryCore::SavePath() { return Paths::PersistentData() / "GlobalData" / "memory.bin"; }

void MemoryCore::OnCharacterOpen(const std::string& character) {
  _data.OpenedCharacters.Add(character);
  // Saves even if the character was already in the set, so a repeated call still writes the file.
  Save();
}

void MemoryCore::OnItemOpen(const std::string& item) {
  _data.OpenedScenes.Add(item);
  Save();
}

void MemoryCore::Save() {
  // Builds the union of file and memory. With A and B in the file and B and C in memory, the
  // result is A, B and C, as a set keeps B once.
  const auto merge = [this](Data stored) {
    for (const std::string& character : _data.OpenedCharacters) stored.OpenedCharacters.Add(character);
    for (const std::string& scene : _data.OpenedScenes) stored.OpenedScenes.Add(scene);
    _data = std::move(stored);
  };
  // When this refuses, the file is left as it is, but the new opening stays in _data and goes out
  // with the next save that succeeds.
  if (!SaveUtility::ReadBeforeWrite<Data>(SavePath(), DataFormat::Binary, merge)) return;
  SaveUtility::SaveCustomDataFile(_data, SavePath(), DataFormat::Binary);
}

Task<> MemoryCore::Load(CancellationToken /*token*/) {
  std::optional<Data> stored = SaveUtility::TryLoadCustomDataFile<Data>(SavePath(), DataFormat::Binary);
  // Without usable stored data the player starts with nothing opened.
  _data = std::move(stored).value_or(Data());
  return {};
}

void MemoryCore::Describe(Fields& fields) { fields("_state", _state); }

}  // namespace lk
