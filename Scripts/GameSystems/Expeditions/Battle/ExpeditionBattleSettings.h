/*
 * Holds the authored data of one battle and hands it out through read-only accessors, most of
 * which return references into the object, so callers must not outlive it with them. Loot is the
 * exception that does some work, as it looks through the reward group. A separate state type lets
 * a battle be referred to from stored data.
 */
#pragma once

#include "Scripts/GameSystems/Expeditions/Battle/CreatureSettings.h"
#include "Scripts/GameSystems/Expeditions/Battle/RewardGroups.h"

namespace lk {

// Declarations are enough for the handles kept here; the source file includes the full types.
class AudioClip;
class TutorialData;

/// One battle: its enemies, scenery and rewards.
class ExpeditionBattleSettings final : public LocalizableSO {
 public:
  /// Null when the battle teaches nothing.
  const std::shared_ptr<TutorialData>& Tutorial() const { return _tutorialData; }
  const Asset<Sprite>& Background() const { return _background; }
  const Asset<AudioClip>& SpecialAudio() const { return _specialAudio; }
  const std::vector<Asset<BattleAICreature>>& Enemies() const { return _enemies; }
  const Asset<CardsRewardGroup>& CardsReward() const { return _cardsReward; }
  /// The items of which a win gives one.
  std::span<const Asset<LootItem>> Loot() const;
  const std::vector<Asset<LootItem>>& AdditionalLoot() const { return _additionalLoot; }
  // Returns _receiptLoots, whose name differs from the accessor's.
  const std::vector<Asset<ChanceLootGroupSettings>>& LootGroup() const { return _receiptLoots; }
  const Authored<IAfterBattleAction>& AfterBattleActions() const { return _afterBattleActions; }

  // Battles name another text pack than creatures, whose settings return planets.csv.
  std::string_view LocalizationPackName() const override { return "tutorials.csv"; }
  void Describe(Fields& fields) override;

 private:
  std::shared_ptr<TutorialData> _tutorialData;
  Asset<Sprite> _background;
  Asset<AudioClip> _specialAudio;
  std::vector<Asset<BattleAICreature>> _enemies;
  Asset<CardsRewardGroup> _cardsReward;
  // May be unset, in which case Loot() is empty.
  Asset<LootItemsRewardGroup> _lootsReward;
  std::vector<Asset<LootItem>> _additionalLoot;
  std::vector<Asset<ChanceLootGroupSettings>> _receiptLoots;
  Authored<IAfterBattleAction> _afterBattleActions;
};

/// A stored reference to a battle.
class JourneyBattleSettingsState final : public AssetState<ExpeditionBattleSettings> {
 public:
  using AssetState::AssetState;
};

}  // namespace lk
