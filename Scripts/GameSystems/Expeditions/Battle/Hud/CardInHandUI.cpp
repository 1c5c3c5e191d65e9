/*
 * Shows one card of the hand with its cooldown, and raises or lowers it in the fan as the pointer
 * enters and leaves. The fan is the HandLayout on the parent object, and a card without one simply
 * skips these moves.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Hud/CardInHandUI.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/HandLayout.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardItem.h"

namespace lk {

std::shared_ptr<CardItem> CardInHandUI::GetCardItem() const { return Item().Info->OriginAs<CardItem>(); }

void CardInHandUI::Fill() {
  ACardUIItem::Fill();
  const int cooldown = GetCardItem()->CooldownLeft();
  // Looks at the cooldown alone. With 2 rounds left the card is locked and shows "2"; at 0 it is
  // unlocked and the label is hidden.
  SetInteractable(cooldown == 0);
  _cooldownValue->SetText(std::to_string(cooldown));
  _cooldownValue->Owner().SetActive(cooldown > 0);
}

void CardInHandUI::Clear() {
  // Lowered here as well, so that clearing does not depend on a pointer exit.
  if (const auto fan = Fan()) fan->Lower(UIRect::Of(Owner()));
  ACardUIItem::Clear();
  _group->SetAlpha(1);
}

void CardInHandUI::OnPointerEnter(const PointerEvent& event) {
  ACardUIItem::OnPointerEnter(event);
  if (const auto fan = Fan()) fan->Raise(UIRect::Of(Owner()));
}

void CardInHandUI::OnPointerExit(const PointerEvent& event) {
  ACardUIItem::OnPointerExit(event);
  if (const auto fan = Fan()) fan->Lower(UIRect::Of(Owner()));
}

// Looked up on each call, so it follows the card to a new parent.
Ref<HandLayout> CardInHandUI::Fan() const {
  const Ref<SceneObject> row = Owner().Parent();
  return row ? row->GetComponent<HandLayout>() : nullptr;
}

void CardInHandUI::Describe(Fields& fields) {
  ACardUIItem::Describe(fields);
  fields("_group", _group);
  fields("_cooldownValue", _cooldownValue);
}

}  // namespace lk
