/*
 * Tells the long press which card to show and where, looking up the UIRoot through the parents and
 * the card on its own object.
 */
#include "Scripts/UI/Expeditions/Cards/CardInfoShower.h"

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Expeditions/Cards/CardInfoPanel.h"
#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"

namespace lk {

Ref<UIRoot> CardInfoShower::FindUI() const { return Owner().GetComponentInParent<UIRoot>(); }

CardInfoPanelData CardInfoShower::MakeInfo() const {
  // Going through the interface lets this work beside any type of card view.
  return {.Card = Owner().GetComponent<ICardInfoContainer>()->Item().Info};
}

}  // namespace lk
