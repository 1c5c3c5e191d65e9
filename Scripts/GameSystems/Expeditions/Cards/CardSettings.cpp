/*
 * Ties the stored fields of a player's card to its members, the shared ones of the base first, and
 * looks up its effects for special occasions.
 */
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"

#include <algorithm>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Serialization/Fields.h"

namespace lk {

void CardSettings::SubEffects::Describe(Fields& fields) {
  fields("_type", Type);
  fields("_targetType", TargetsType);
  fields("_targetCount", UsingType);
  fields("_targetFilter", TargetFilter);
  fields("_effects", Effects);
}

// The first entry of the type wins and later duplicates are ignored. The pointer leads into the
// card's own list.
const CardSettings::SubEffects* CardSettings::GetSubEffectsOrDefault(SubEffectType type) const {
  const auto found = std::ranges::find(_subEffects, type, &SubEffects::Type);
  return found == _subEffects.end() ? nullptr : &*found;
}

void CardSettings::Describe(Fields& fields) {
  UsableJourneyItem::Describe(fields);
  fields("_icon", _icon);
  fields("_manaCost", _manaCost);
  fields("_cooldown", _cooldown);
  fields("_usableRare", _usableRare);
  fields("_cardType", _cardType);
  fields("_subEffects", _subEffects);
}

}  // namespace lk
