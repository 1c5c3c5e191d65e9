#pragma once

#include <memory>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Data/CatalogSO.h"
#include "Scripts/Cores/Days/PartOfDay.h"

namespace lk {

class AMatch3Generator;
class FieldCell;
class GameChip;
class InputManagerCreator;
class Sprite;

/// A match-3 board: its look, its chips, how they are dealt and how the player picks them.
class GameFieldSettings final : public CatalogSO {
 public:
  AMatch3Generator& Generator() const { return *_generator; }
  const InputManagerCreator& GetInputManager() const { return *_inputManager; }
  const std::vector<Template<GameChip>>& Chips() const { return _chips; }
  const Template<FieldCell>& GetFieldCell() const { return _fieldCell; }
  /// A new game's dawn, before its first part of the day, is daylight too.
  const Asset<Sprite>& GetSpriteByDayPart(PartOfDay part) const {
    return part == PartOfDay{} || part == PartOfDay::Morning ? _background : _eveningSprite;
  }

  void Describe(Fields& fields) override;

 private:
  Asset<Sprite> _background;
  Asset<Sprite> _eveningSprite;
  Template<FieldCell> _fieldCell;
  std::shared_ptr<InputManagerCreator> _inputManager;
  std::shared_ptr<AMatch3Generator> _generator;
  std::vector<Template<GameChip>> _chips;
};

}  // namespace lk
