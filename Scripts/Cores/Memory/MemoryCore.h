#pragma once

#include <string>
#include <vector>

#include "Engine/Core/OrderedSet.h"
#include "Scripts/Cores/Main/IGlobalSavable.h"
#include "Scripts/Cores/Memory/MemoryItemSettings.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class MainCore;

/// Which characters and memories the player has come across in any game. It has a file of its own, which every
/// opening rewrites and no new game resets.
class MemoryCore final : public AMonoPart<MainCore>, public IGlobalSavable {
 public:
  struct Data {
    void Describe(Fields& fields);

    OrderedSet<std::string> OpenedCharacters;
    OrderedSet<std::string> OpenedScenes;
  };

  static std::filesystem::path SavePath();

  const std::vector<CharacterMemory>& MemoryItems() const { return _state->Memories(); }
  bool IsCharacterOpen(const std::string& character) const { return _data.OpenedCharacters.Contains(character); }
  bool IsMemoryOpen(const std::string& memoryItem) const { return _data.OpenedScenes.Contains(memoryItem); }

  // These throw when the file cannot be written.
  void OnCharacterOpen(const std::string& character);
  void OnItemOpen(const std::string& item);
  /// Takes in what the file holds first, as another copy may have opened more; a file that cannot be read is kept.
  void Save();

  Task<> Load(CancellationToken token) override;
  void Describe(Fields& fields) override;

 private:
  Asset<GlobalMemoryState> _state;
  Data _data;
};

}  // namespace lk
