#pragma once

#include <optional>

#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/CreatureBehaviour.h"
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/IntentionInfo.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureSettings.h"

namespace lk {

/// A creature that acts by itself: it plays the card it announced, announces the next one and ends its turn.
class BaseAI final : public CreatureBehaviour {
 public:
  explicit BaseAI(const BattleAICreature& settings);

  const std::optional<IntentionInfo>& Intention() const { return _intention; }
  void SetIntention(const AICard& card);

  void BattleBegin() override { SelectIntention(); }
  void TurnBegin(NodesGroup& group) override;

 private:
  /// An entry of the asset, with a card that keeps its values from use to use.
  struct AIItem {
    const std::shared_ptr<CardItem>& GetCard(CreatureModel& owner);

    const AIIntention& intention;
    std::shared_ptr<CardItem> card;
  };

  void PlayIntention();
  void SelectIntention();
  void SetSelected(const std::shared_ptr<CardItem>& card);
  std::shared_ptr<CardItem> GetQueuedCard();
  std::shared_ptr<CardItem> GetRandomCard();
  bool IsAllPass(AIItem& item) const;
  CreatureList CalculateTarget(CardItem& card) const;
  IntentionInfo ToIntention(const std::shared_ptr<CardItem>& card) const;

  Asset<AICard> _startActions;
  AIActionsLogic _logic;
  std::vector<AIItem> _itemsPool;
  /// The queue's last choice.
  int _index = -1;
  std::optional<IntentionInfo> _intention;
};

}  // namespace lk
