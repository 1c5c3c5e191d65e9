/*
 * Names the component types of the card screens in one KindList. Nothing here refers to the
 * constant again, so its effect lies in its construction. AInfoShower is abstract and is
 * represented by CardInfoShower.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/UI/Expeditions/Cards/CardInfoPanel.h"
#include "Scripts/UI/Expeditions/Cards/CardInfoShower.h"
#include "Scripts/UI/Expeditions/Cards/CardSelectionPanel.h"
#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"
#include "Scripts/UI/Expeditions/Cards/DeckCreatorPanel.h"
#include "Scripts/UI/Expeditions/Cards/DeckViewPanel.h"
#include "Scripts/UI/Expeditions/Cards/GameTagUI.h"

namespace lk {
namespace {

const KindList<CardInfoPanel, CardInfoShower, CardSelectionPanel, CardUIItem, DeckCreatorPanel, DeckViewPanel,
               GameTagUI, TermView>
    kKinds;

}  // namespace
}  // namespace lk
