/*
 * Loads a board's look, chips, generator and input scheme. The header only forward-declares their
 * types, so the full definitions come in here.
 */
#include "Scripts/GameSystems/MiniGames/Match3/GameFieldSettings.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/GameSystems/MiniGames/Match3/AMatch3Generator.h"
#include "Scripts/GameSystems/MiniGames/Match3/FieldCell.h"
#include "Scripts/GameSystems/MiniGames/Match3/GameChip.h"
#include "Scripts/GameSystems/MiniGames/Match3/InputManager.h"

namespace lk {

void GameFieldSettings::Describe(Fields& fields) {
  fields("_background", _background);
  fields("_eveningSprite", _eveningSprite);
  fields("_fieldCell", _fieldCell);
  fields("_inputManager", _inputManager);
  fields("_generator", _generator);
  fields("_chips", _chips);
  // Their getters return references, so neither may be null. The chips are checked later, when a
  // generator deals them.
  fields.Require(_inputManager && _generator, "a board needs an _inputManager and a _generator");
}

}  // namespace lk
