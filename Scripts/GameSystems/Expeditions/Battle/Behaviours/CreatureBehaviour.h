#pragma once

#include <span>

#include "Scripts/Framework/PartSystem/APart.h"

namespace lk {

class CardItem;
class CreatureModel;
class IBattleViewProvider;
class NodesGroup;

/// Decides what a creature does in its turn. Every creature has exactly one, for as long as it exists.
class CreatureBehaviour : public APart<CreatureModel> {
 public:
  virtual void BattleBegin() = 0;
  /// The turn lasts until somebody calls the battle's `TurnEnd`.
  virtual void TurnBegin(NodesGroup& group) = 0;
  virtual void OnRound() {}

  /// Pays for the card and plays it. Whether the creature can afford it is the hand's question.
  void UseCard(CardItem& card, std::span<const std::string> targetGuids);

 protected:
  IBattleViewProvider& BattleView() const;
};

}  // namespace lk
