#pragma once

#include "Scripts/Framework/Pools/CacheList.h"
#include "Scripts/Framework/Pools/Pool.h"

namespace lk {

class BattleStateManager;
class CardInHandUI;
class CardItem;
class CreatureModel;
class CreatureView;

/// What the pointer means on the battle scene at the moment. Pooled, so a state keeps nothing after `OnExit`.
class ABattleState : public IPoolable {
 public:
  virtual void OnEnter(BattleStateManager& /*manager*/) {}
  virtual void OnExit(BattleStateManager& /*manager*/) {}
  virtual void OnDropCard(BattleStateManager& /*manager*/, const CardItem& /*card*/) {}
  virtual void OnCreatureClick(CreatureView& /*view*/) {}
  /// In every state, pointing at an enemy tells what it is about to do.
  virtual void OnCreatureEnter(CreatureView& view);
  virtual void OnCreatureExit(CreatureView& view);

  void Clean() override {}
};

template <class TState>
class PooledBattleState : public ABattleState {
 public:
  static Rented<TState> Get() { return Pool<TState>::Get(); }
};

class EnemyTurnState final : public PooledBattleState<EnemyTurnState> {};
class PlayerTurnState final : public PooledBattleState<PlayerTurnState> {};

/// A card has been chosen: its potential targets are marked, and a click on one plays it.
class SelectItemTargetState final : public PooledBattleState<SelectItemTargetState> {
 public:
  void Fill(Ref<CardInHandUI> item) { _item = item; }

  void OnEnter(BattleStateManager& manager) override;
  void OnExit(BattleStateManager& manager) override;
  void OnDropCard(BattleStateManager& manager, const CardItem& card) override;
  void OnCreatureClick(CreatureView& view) override;

 private:
  Ref<CardInHandUI> _item;
  Ref<CreatureModel> _player;
  std::vector<Ref<CreatureView>> _selected;
};

}  // namespace lk
