#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Cores/Data/LocalizableSO.h"

namespace lk {

class CharacterSettings;
class GameSceneSettings;
class MainCore;
class Sprite;

/// One entry of the memory gallery.
class MemoryItemSettings final : public LocalizableSO {
 public:
  const std::string& Name() const { return _name; }
  const Asset<Sprite>& Icon() const { return _icon; }
  /// Does nothing without a scene.
  void Play(MainCore& origin) const;

  std::string_view LocalizationPackName() const override { return "memory.csv"; }
  void Describe(Fields& fields) override;

 private:
  std::string _name;
  Asset<Sprite> _icon;
  Asset<GameSceneSettings> _dialog;
};

struct CharacterMemory {
  void Describe(Fields& fields);

  Asset<CharacterSettings> Character;
  std::vector<Asset<MemoryItemSettings>> Items;
};

/// All that the gallery can hold, in the order it is shown.
class GlobalMemoryState final : public DataAsset {
 public:
  const std::vector<CharacterMemory>& Memories() const { return _memories; }

  void Describe(Fields& fields) override;

 private:
  std::vector<CharacterMemory> _memories;
};

}  // namespace lk
