/*
 * Shows an event one stage at a time and moves between stages by the answers picked. A click
 * reaches OnSelect, passes through the prepare steps and actions in TryApplyAnswer, then
 * ApplyResults, and ends in ApplyTransition, which leaves the stage, shows another or closes the
 * panel. The buttons hold pointers into the event asset kept in the panel's data, so that asset
 * has to stay loaded while a stage is shown.
 */
#include "Scripts/UI/Expeditions/Events/EventsPanel.h"

#include <stdexcept>

#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Cores/Localization/LocShortcuts.h"
#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardEntity.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"
#include "Scripts/GameSystems/Expeditions/Events/IEventAction.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCoreShortcuts.h"
#include "Scripts/GameSystems/Expeditions/Model/ExpeditionModel.h"
#include "Scripts/UI/Expeditions/Cards/CardAdapter.h"
#include "Scripts/UI/Expeditions/Events/EventCardRewardsPanel.h"
#include "Scripts/UI/Expeditions/Events/JourneyEventAnswer.h"

namespace lk {

void EventsPanel::OnActivated() {
  const ExpeditionEvent& event = *Data()->ExpeditionEvent;
  _header->SetText(LocShortcuts::GetLoc(Origin(), event.EventName()));
  SetStage(event.FirstStage());
}

void EventsPanel::OnDeactivated() {
  _view.Clear();
  _description->SetText("");
}

// The old buttons go before new ones are added, so the list never mixes the answers of two stages.
void EventsPanel::SetStage(const ExpeditionEventStage& stage) {
  _view.Clear();
  _description->SetText(LocShortcuts::GetLoc(Origin(), stage._text));
  for (const EventAnswer& answer : stage._stageAnswers) {
    _view.AddItem()->Fill(*Core(), answer, Bind(this, &EventsPanel::OnSelect));
  }
  FillImage(stage);
}

void EventsPanel::FillImage(const ExpeditionEventStage& stage) {
  _image->Owner().SetActive(static_cast<bool>(stage._eventImage));
  // The image object is hidden by now, so an earlier sprite may stay on it until a stage with a
  // picture replaces it.
  if (!stage._eventImage) return;
  _image->SetSprite(stage._eventImage);
  _image->SetNativeSize();
}

void EventsPanel::OnSelect(const EventAnswer* answer) {
  // The buttons stay on the screen while the panel fades out.
  if (IsActive()) TryApplyAnswer(answer).Forget();
}

Task<> EventsPanel::TryApplyAnswer(const EventAnswer* answer) {
  const UseEventAnswer context{.GameCore = Core(), .Panel = this, .Answer = answer};
  // The steps run one after another. The first that yields false drops the answer: no later step,
  // action or transition runs, and the stage stays open for another choice.
  for (const Ref<IEventPrepare> prepare : answer->_usePrepare) {
    if (!co_await prepare->Prepare(context)) co_return;
  }
  // Actions go before ApplyResults, which reads the new cards from this same context.
  SafeExtensions::SafeInvoke(answer->_actions, context, Data()->ExpeditionEvent.Get());
  ApplyResults(context, Bind(this, [this, answer] { ApplyTransition(*answer); }));
}

void EventsPanel::ApplyResults(const UseEventAnswer& context, const Callback<void()>& nextAction) {
  const Ref<ExpeditionModel> run = ExpeditionsCoreShortcuts::Expedition(Origin());
  // Without new cards, or without a run to put them in, the transition follows at once. Otherwise
  // it waits until the rewards panel closes.
  if (context.NewCards->empty() || !run) {
    nextAction();
    return;
  }
  for (const Asset<CardSettings>& card : *context.NewCards) {
    if (card) run->GetPlayerState()->EquipAbilities.push_back(std::make_shared<CardEntity>(card));
  }
  Origin()->Open<EventCardRewardsPanel>({.Cards = CardAdapter::Of(*context.NewCards), .OnClose = nextAction});
}

void EventsPanel::ApplyTransition(const EventAnswer& answer) {
  switch (answer._transitionType) {
    case ExpeditionEventTransitionType::MiniGame:
      return;
    case ExpeditionEventTransitionType::OtherState:
      DoTransitionTo(answer._nextState);
      return;
    case ExpeditionEventTransitionType::EventEnd:
      ClosePanel();
      return;
  }
  throw std::out_of_range("_transitionType");
}

void EventsPanel::DoTransitionTo(std::string_view nextStageGuid) {
  if (!IsActive()) return;
  if (const ExpeditionEventStage* stage = Data()->ExpeditionEvent->FindStage(nextStageGuid)) {
    SetStage(*stage);
  } else {
    ClosePanel();
  }
}

void EventsPanel::ClosePanel() {
  if (!IsActive()) return;
  // The data is taken before Close, so the callback can still be reached after it. The IsActive
  // check above keeps a second call during the fade-out from completing the event twice.
  const auto data = Data();
  Close();
  data->CompleteCallback();
}

void EventsPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_header", _header);
  fields("_description", _description);
  fields("_image", _image);
  fields("_answer", _answer);
  fields("_answersContent", _answersContent);
}

}  // namespace lk
