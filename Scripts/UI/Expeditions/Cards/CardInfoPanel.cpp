/*
 * Shows either a card or an enemy's intention, followed by one TermView for each description
 * provider of what is shown. The card view is created once, on awakening, and refilled at later
 * openings, while the terms are rebuilt each time. Activation picks the branch from the panel's
 * data, and deactivation empties both.
 */
#include "Scripts/UI/Expeditions/Cards/CardInfoPanel.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Cards/AICard.h"
#include "Scripts/GameSystems/Expeditions/Cards/IDescriptionProvider.h"
#include "Scripts/GameSystems/Expeditions/Cards/UsableJourneyItem.h"
#include "Scripts/UI/Expeditions/Cards/CardAdapter.h"
#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"

namespace lk {

void TermView::Fill(std::string_view name, std::string_view description) {
  _termName->SetText(name);
  _termDescription->SetText(description);
}

void TermView::Describe(Fields& fields) {
  fields("_termName", _termName);
  fields("_termDescription", _termDescription);
}

void CardInfoPanel::OnAwoken() {
  _infoView = PoolableItemView<CardUIItem>(_cardParent, _origin).AddItem();
  // Both anchors at the middle of the parent and a zero offset centre the card.
  _infoView->RTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  _infoView->RTransform().SetAnchoredPosition({});
  _terms = {_termsParent, _termOrigin};
}

void CardInfoPanel::OnActivated() {
  const auto data = Data();
  const Ref<LocCore> texts = LocShortcuts::LocCoreOf(Origin());
  // A card takes precedence: if both are given, the intention stays hidden, and if neither is,
  // both parts are hidden. The branches below test in the same order.
  _cardParent->Owner().SetActive(data->Card != nullptr);
  _aiObj->SetActive(!data->Card && data->AIIntention);
  _terms.Clear();
  if (data->Card) {
    // The select callback is empty, since this card is there to be read.
    _infoView->Fill({texts, data->Card}, {});
    // The pointer is on the card that was pressed, or is a finger, so this one cannot wait to be hovered.
    _infoView->OnPointerEnter({});
    ShowTerms(*data->Card->JourneyItem);
  } else if (data->AIIntention) {
    _aiActionName->SetText(texts->GetLoc(data->AIIntention->Name()));
    _aiActionDescription->SetText(data->AIIntention->GetFormattedDescription(*texts));
    ShowTerms(*data->AIIntention);
  }
}

void CardInfoPanel::OnDeactivated() {
  // The view is emptied but kept, because OnAwoken is the one place that creates it.
  _infoView->Clear();
  _terms.Clear();
}

void CardInfoPanel::ShowTerms(const UsableJourneyItem& card) {
  const LocCore& texts = *LocShortcuts::LocCoreOf(Origin());
  // The terms are appended, so the caller has to clear the list first, or those of the last card
  // would remain.
  for (const Ref<IDescriptionProvider> term : card.DescriptionProviders()) {
    _terms.AddItem()->Fill(term->GetTermName(texts), term->GetDescription(texts));
  }
}

void CardInfoPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_origin", _origin);
  fields("_cardParent", _cardParent);
  fields("_termOrigin", _termOrigin);
  fields("_termsParent", _termsParent);
  fields("_aiObj", _aiObj);
  fields("_aiActionName", _aiActionName);
  fields("_aiActionDescription", _aiActionDescription);
}

}  // namespace lk
