/*
 * Describes the fields of a battle's settings for serialization and reads the loot choices out of
 * the optional reward group.
 */
#include "Scripts/GameSystems/Expeditions/Battle/ExpeditionBattleSettings.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Graphics/Sprite.h"
#include "Scripts/UI/Tutorial/TutorialData.h"

namespace lk {

std::span<const Asset<LootItem>> ExpeditionBattleSettings::Loot() const {
  // A battle without a loot group yields an empty span. Otherwise the span only points at the
  // group's items and owns none of them.
  if (!_lootsReward) return {};
  return _lootsReward->Items();
}

void ExpeditionBattleSettings::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  fields("_tutorialData", _tutorialData);
  fields("_background", _background);
  fields("_specialAudio", _specialAudio);
  fields("_enemies", _enemies);
  fields("_cardsReward", _cardsReward);
  fields("_lootsReward", _lootsReward);
  fields("_additionalLoot", _additionalLoot);
  fields("_receiptLoots", _receiptLoots);
  fields("_afterBattleActions", _afterBattleActions);
}

}  // namespace lk
