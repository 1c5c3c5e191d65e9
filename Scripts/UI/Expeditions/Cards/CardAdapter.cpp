/*
 * Flattens three sources of a card into one set of display fields. The settings constructor reads
 * the values, and the other two delegate to it and then replace Origin, so OriginAs finds the
 * entity or item instead of the settings.
 */
#include "Scripts/UI/Expeditions/Cards/CardAdapter.h"

#include "Engine/Core/Object.h"
#include "Engine/Graphics/Sprite.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardEntity.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardItem.h"
#include "Scripts/GameSystems/Expeditions/Cards/GameTag.h"
#include "Scripts/GameSystems/Expeditions/Cards/UsableJourneyItem.h"

namespace lk {

CardAdapter::CardAdapter(const Asset<CardSettings>& card)
    : JourneyItem(card),
      Origin(Hold(*card)),
      Icon(card->Icon()),
      NameKey(card->Name()),
      DescriptionGetter([card](const LocCore& texts) { return card->GetFormattedDescription(texts); }),
      ManaCost(card->ManaCost()),
      UsableRare(card->GetUsableRare()),
      CardType(card->GetCardType()),
      Element(card->CardTags().empty() ? nullptr : card->CardTags().front()) {}

CardAdapter::CardAdapter(const std::shared_ptr<CardEntity>& entity) : CardAdapter(entity->Settings()) {
  Origin = entity;
}

CardAdapter::CardAdapter(const std::shared_ptr<CardItem>& item)
    : CardAdapter(Asset<CardSettings>(*item->PlayerItem())) {
  Origin = item;
}

bool CardAdapter::operator<(const CardAdapter& other) const {
  // Rarity compares in reverse: rarity value 3 sorts before 1, and equal rarities fall back to the
  // key, not the translated name.
  return UsableRare != other.UsableRare ? UsableRare > other.UsableRare : NameKey < other.NameKey;
}

}  // namespace lk
