#pragma once

#include "Scripts/Cores/Data/AssetState.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffSettings.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"

namespace lk {

class AICard;
class SceneObject;

/// A buff to start a battle with.
struct BuffPreset {
  void Describe(Fields& fields);

  Asset<BuffSettings> Buff;
  int Count = 0;
};

/// A card that an enemy may announce while the conditions hold for it.
struct AIIntention {
  void Describe(Fields& fields);

  Authored<IJourneyBattleCondition> Conditions;
  Asset<AICard> IntentionItem;
};

enum class AIActionsLogic { Random, Queue };

/// What squad members and enemies have in common.
class CreatureSettings : public LocalizableSO {
 public:
  /// A text key.
  const std::string& UnitName() const { return _unitName; }
  int MaxHealth() const { return _maxHealth; }
  /// A template with a `CreatureView` on its root.
  const Template<SceneObject>& View() const { return _view; }
  GameTags Tags() const { return _tags; }

  std::string_view LocalizationPackName() const override { return "planets.csv"; }
  void Describe(Fields& fields) override;

 private:
  std::string _unitName;
  int _maxHealth = 0;
  Template<SceneObject> _view;
  std::vector<Asset<GameTag>> _tags;
};

/// A creature that acts by itself: an enemy or a summon.
class BattleAICreature final : public CreatureSettings {
 public:
  bool HasStartActions() const { return _hasStartActions; }
  const Asset<AICard>& StartAction() const { return _startAction; }
  AIActionsLogic AILogic() const { return _aiLogic; }
  const std::vector<AIIntention>& Intentions() const { return _intentions; }
  const std::vector<BuffPreset>& StartBuffs() const { return _startBuffs; }

  void Describe(Fields& fields) override;

 private:
  bool _hasStartActions = false;
  Asset<AICard> _startAction;
  AIActionsLogic _aiLogic = AIActionsLogic::Random;
  std::vector<AIIntention> _intentions;
  std::vector<BuffPreset> _startBuffs;
};

/// The hero or a companion.
class BattlePlayerCreature final : public CreatureSettings {
 public:
  bool IsMainCreature() const { return _isMainCreature; }
  const std::vector<Asset<CardSettings>>& Abilities() const { return _abilities; }

  void Describe(Fields& fields) override;

 private:
  bool _isMainCreature = false;
  std::vector<Asset<CardSettings>> _abilities;
};

/// A stored reference to a squad member.
class BattlePlayerCreatureState final : public AssetState<BattlePlayerCreature> {
 public:
  using AssetState::AssetState;
};

}  // namespace lk
