/*
 * Shows the cards and description of one piece, and empties both again. The piece and the LocCore
 * for its text arrive together in EquipItemInfo, and both are dereferenced unchecked, so the
 * caller must have set them.
 */
#include "Scripts/UI/Expeditions/Prepare/EquipmentDetails.h"

#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"
#include "Scripts/UI/Expeditions/Cards/CardAdapter.h"
#include "Scripts/UI/Expeditions/Prepare/EquipItemUI.h"

namespace lk {

void EquipmentDetails::Show(const EquipItemInfo& info) {
  ShowCards(_deck, CardAdapter::Of(info.Item()->ItemCards()));
  _statsField->SetText(info.Item()->GetDescription(*info.LocCore));
}

void EquipmentDetails::Clear() {
  _deck.Clear();
  _statsField->SetText("");
}

void EquipmentDetails::Describe(Fields& fields) {
  fields("_statsField", _statsField);
  fields("_deck", _deck);
}

}  // namespace lk
