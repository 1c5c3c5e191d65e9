#pragma once

#include "Scripts/Cores/Data/AssetState.h"
#include "Scripts/GameSystems/Expeditions/Cards/UsableJourneyItem.h"

namespace lk {

enum class UsableRare { Common, Rare, Epic, Legendary };
enum class CardType { Attack, Skill, Talent, Curse, Planetary };
enum class SubEffectType { NotUsed, Burn };

/// A card that the player holds.
class CardSettings final : public UsableJourneyItem {
 public:
  /// Effects for an occasion other than the card's use. The battle has no such occasion and plays none.
  struct SubEffects {
    void Describe(Fields& fields);

    SubEffectType Type = SubEffectType::NotUsed;
    TargetType TargetsType = TargetType::Enemies;
    TargetCount UsingType = TargetCount::Single;
    Authored<IJourneyBattleCondition> TargetFilter;
    Authored<IJourneyBattleAction> Effects;
  };

  const Asset<Sprite>& Icon() const { return _icon; }
  int ManaCost() const { return _manaCost; }
  /// The rounds that the card sits out after the one it was used in.
  int Cooldown() const { return _cooldown; }
  UsableRare GetUsableRare() const { return _usableRare; }
  CardType GetCardType() const { return _cardType; }
  const SubEffects* GetSubEffectsOrDefault(SubEffectType type) const;

  void Describe(Fields& fields) override;

 private:
  Asset<Sprite> _icon;
  int _manaCost = 1;
  int _cooldown = 0;
  UsableRare _usableRare = UsableRare::Common;
  CardType _cardType = CardType::Attack;
  std::vector<SubEffects> _subEffects;
};

/// A stored reference to a card.
class CardSettingsState final : public AssetState<CardSettings> {
 public:
  using AssetState::AssetState;
};

}  // namespace lk
