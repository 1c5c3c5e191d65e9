/*
 * Keeps a tile's state and its sprite in step by giving each state one sprite from the tile's
 * data.
 */
#include "Scripts/GameSystems/MiniGames/Match3/FieldCell.h"

#include <stdexcept>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Serialization/Codecs.h"

namespace lk {

void FieldCell::SetState(CellState state) {
  // The lookup throws for a value outside the enum, and does so before anything changes, so the
  // old sprite and state stay.
  _selectionRenderer->SetSprite(SpriteOf(state));
  _state = state;
}

const Asset<Sprite>& FieldCell::SpriteOf(CellState state) const {
  switch (state) {
    case CellState::Base:
      return _base;
    case CellState::Potential:
      return _potential;
    case CellState::Selected:
      return _selected;
  }
  throw std::out_of_range("state");
}

void FieldCell::Describe(Fields& fields) {
  fields("_selectionRenderer", _selectionRenderer);
  fields("_base", _base);
  fields("_potential", _potential);
  fields("_selected", _selected);
}

}  // namespace lk
