#pragma once

#include "Engine/UI/PointerEvent.h"
#include "Scripts/Framework/Grids/GridT.h"
#include "Scripts/Framework/PartSystem/IMonoOrigin.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

class Collider;
class FieldCell;
class InputManager;
class Match3Field;
class SpriteRenderer;

enum class ChipColor { None, Red, Yellow, Blue, Green, Purple, Magenta, Cyan };

/// A part of a chip that acts when the chip is collected.
class ICollectHandler : public virtual Object {
 public:
  virtual void OnChipCollect(Match3Field& field) = 0;
};

/// A pooled piece of the board. It is enabled while it lies there; a collected chip flies over the HUD, out of the
/// pointer's reach.
class GameChip final : public AMonoPart<Match3Field>,
                       public IMonoOrigin<GameChip>,
                       public IMonoPoolable,
                       public IGridItem,
                       public IHoverHandler,
                       public IPressHandler,
                       public IDragHandler {
 public:
  Ref<GameChip> GetFromPool() const { return MonoPoolExtention::Get<GameChip>(*this); }
  void ReturnToPool();
  void WarmingUp(int count) const { _pooledRoot->WarmingUp(count); }
  bool IsOriginsEquals(const GameChip& other) const { return _pooledRoot->EqualsOrigin(*other._pooledRoot); }
  Ref<MonoPooledObject> PooledObject() const override { return _pooledRoot; }

  ChipColor GetChipColor() const { return _chipColor; }
  int BaseWeight() const { return _baseWeight; }
  /// The cell in which the board last stored it.
  Point2Int Index() const { return GridIndex(); }
  Ref<FieldCell> Cell() const;

  void OnCollect(Match3Field& field);

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override { CreateHolder(); }
  void Enable() override;
  void Disable() override;
  void ShowOnBoard(bool isOnBoard);
  void Report(const PointerEvent& event, void (InputManager::*handler)(GameChip&));

  ChipColor _chipColor = ChipColor::None;
  Ref<MonoPooledObject> _pooledRoot;
  Ref<SpriteRenderer> _chipRenderer;
  Ref<Collider> _collider;
  int _baseWeight = 1;
  int _boardOrder = 0;
  int _flyingOrder = 0;
};

using ChipGrid = GridT<Ref<GameChip>>;

}  // namespace lk
