/*
 * Supplies the card info panel with the card that a creature intends to play, read from the view's
 * current data on each request.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/CreatureIntentionInfoShower.h"

#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"
#include "Scripts/GameSystems/Expeditions/Cards/AICard.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardItem.h"
#include "Scripts/UI/Expeditions/Cards/CardInfoPanel.h"

namespace lk {

Ref<UIRoot> CreatureIntentionInfoShower::FindUI() const { return _view->GetPartUpwards<UIRoot>(); }

CardInfoPanelData CreatureIntentionInfoShower::MakeInfo() const {
  const auto& intention = _view->Data().Intention;
  // The pointer is null both without an intention and when the intended card is not an AICard.
  return {.AIIntention = intention ? dynamic_cast<const AICard*>(&intention->Item->Item()) : nullptr};
}

void CreatureIntentionInfoShower::Describe(Fields& fields) {
  AInfoShower::Describe(fields);
  fields("_view", _view);
}

}  // namespace lk
