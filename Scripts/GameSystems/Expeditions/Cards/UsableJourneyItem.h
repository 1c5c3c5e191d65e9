#pragma once

#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardContracts.h"
#include "Scripts/GameSystems/Expeditions/Cards/GameTag.h"
#include "Scripts/GameSystems/Expeditions/Cards/IDescriptionProvider.h"

namespace lk {

class AScriptableValue;

enum class TargetType { Enemies, Allies, AlliesAndSelf, Self, All };
enum class TargetCount { Single, All };

/// A line that the caster may say.
struct UseCardPhrase {
  void Describe(Fields& fields);

  /// In percent.
  int Chance = 0;
  std::string Text;
};

/// A card of the squad or of an enemy: whom it may aim at, what it does and how that looks.
class UsableJourneyItem : public LocalizableSO {
 public:
  /// Fills "{0}", "{1}" and so on. A placeholder without a term, and any other brace, stays in the text.
  static std::string FormatString(std::string_view format, std::span<const std::string> terms);

  /// A text key.
  const std::string& Name() const { return _name; }
  GameTags CardTags() const { return _cardTags; }
  const Authored<IDescriptionProvider>& DescriptionProviders() const { return _descriptionProviders; }
  const Authored<IJourneyBattleAction>& TargetsEffect() const { return _targetsEffect; }
  /// What happens to the potential targets that were not chosen.
  const Authored<IJourneyBattleAction>& UnTargetEffects() const { return _unTargetEffects; }
  TargetType TargetsType() const { return _targetType; }
  TargetCount UsingType() const { return _targetCount; }
  Ref<IActionVisual> Visualisation() const { return _visualisation; }
  const std::vector<UseCardPhrase>& BeforeUse() const { return _phrasesBeforeUse; }
  const std::vector<UseCardPhrase>& AfterUse() const { return _phrasesAfterUse; }

  std::string GetFormattedDescription(const ILocalizationContainer& texts) const;
  CreatureList GetPotentialTargets(const UseItemContext& context) const;
  bool CanInvoke(CardItem& card, CreatureModel& caster) const;

  std::string_view LocalizationPackName() const override { return "planets.csv"; }
  void Describe(Fields& fields) override;

 private:
  std::string _name;
  std::string _description;
  Authored<IDescriptionProvider> _descriptionProviders;
  std::vector<Asset<GameTag>> _cardTags;
  TargetType _targetType = TargetType::Enemies;
  TargetCount _targetCount = TargetCount::Single;
  std::shared_ptr<IActionVisual> _visualisation;
  std::vector<Asset<AScriptableValue>> _values;
  Authored<IJourneyBattleCondition> _targetFilter;
  Authored<IJourneyBattleAction> _targetsEffect;
  Authored<IJourneyBattleAction> _unTargetEffects;
  std::vector<UseCardPhrase> _phrasesBeforeUse;
  std::vector<UseCardPhrase> _phrasesAfterUse;
};

namespace CardSettingsShortcut {

/// Living allies in slot order, then the caster, who is never filtered, then living enemies, as far as `type` has them.
CreatureList GetPotentialTargets(CreatureModel& caster, const UseItemContext& context, TargetType type,
                                 const Authored<IJourneyBattleCondition>& filter);

}  // namespace CardSettingsShortcut

}  // namespace lk
