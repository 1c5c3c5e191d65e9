/*
 * Draws a piece's icon and name, or only a name when there is no piece. Both ways end in SetName,
 * which gives the name and the frame the same colour.
 */
#include "Scripts/UI/Expeditions/Prepare/EquipmentFace.h"

#include <algorithm>

#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"

namespace lk {

void EquipmentFace::Show(const LocCore& texts, const PlayerEquipment& piece) {
  // Needed because ShowEmpty may have switched the icon off on this face.
  _icon->SetComponentEnabled(true);
  _icon->SetSprite(piece.Icon());
  // The first entry with the piece's rarity wins; a rarity without an entry is drawn in white.
  const auto look = std::ranges::find(_rareSprites, piece.Rare(), &RarePart::_rare);
  SetName(texts.GetLoc(piece.NameKey()), look == _rareSprites.end() ? Palette::kWhite : look->_color);
}

void EquipmentFace::ShowEmpty(std::string_view name) {
  _icon->SetComponentEnabled(false);
  SetName(name, Palette::kMuted);
}

void EquipmentFace::SetName(std::string_view name, Color color) {
  _name->SetText(name);
  _name->SetColor(color);
  _rareFrame->SetColor(color);
}

void EquipmentFace::RarePart::Describe(Fields& fields) {
  fields("_rare", _rare);
  fields("_color", _color);
}

void EquipmentFace::Describe(Fields& fields) {
  fields("_icon", _icon);
  fields("_rareFrame", _rareFrame);
  fields("_name", _name);
  fields("_rareSprites", _rareSprites);
}

}  // namespace lk
