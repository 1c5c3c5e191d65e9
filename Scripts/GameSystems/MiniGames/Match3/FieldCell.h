#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

class Sprite;
class SpriteRenderer;

enum class CellState { Base, Potential, Selected };

/// The pooled tile behind a chip, which shows what the input has made of it.
class FieldCell final : public PoolableMono {
 public:
  CellState State() const { return _state; }
  void SetState(CellState state);

  void Clear() override { SetState(CellState::Base); }
  void Describe(Fields& fields) override;

 private:
  const Asset<Sprite>& SpriteOf(CellState state) const;

  Ref<SpriteRenderer> _selectionRenderer;
  Asset<Sprite> _base;
  Asset<Sprite> _potential;
  Asset<Sprite> _selected;

  CellState _state = CellState::Base;
};

}  // namespace lk
