/*
 * Declares the event panel and the data it is opened with. The caller supplies the event and a
 * callback, and the panel fills its pooled answer buttons from the event's current stage. OnAwoken
 * has to bind the button list before OnActivated shows the first stage.
 */
#pragma once

#include <memory>
#include <string_view>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Framework/UI/APanelData.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/GameSystems/Expeditions/Events/ExpeditionEvent.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"
#include "Scripts/UI/Lists/PoolableItemView.h"

namespace lk {

class Image;
class JourneyEventAnswer;
class Label;
class UIRect;
struct UseEventAnswer;

struct EventsPanelData : APanelData {
  // The type is qualified because the member has the same name; unqualified, the name would change
  // its meaning inside the struct.
  std::shared_ptr<lk::PlayerState> PlayerState;
  Asset<lk::ExpeditionEvent> ExpeditionEvent;
  // Runs after the panel has been told to close, not when an answer is merely picked.
  Callback<void()> CompleteCallback;
};

/// Plays a staged event. The player leaves it only by an answer that ends the event.
class EventsPanel final : public PanelWithData<EventsPanelData> {
 public:
  /// Ends the event when it has no such stage.
  void DoTransitionTo(std::string_view nextStageGuid);

  bool IsCloseByEscape() const override { return false; }
  void Describe(Fields& fields) override;

 private:
  void OnAwoken() override { _view = {_answersContent, _answer}; }
  void OnActivated() override;
  void OnDeactivated() override;

  void SetStage(const ExpeditionEventStage& stage);
  void FillImage(const ExpeditionEventStage& stage);
  void OnSelect(const EventAnswer* answer);
  Task<> TryApplyAnswer(const EventAnswer* answer);
  void ApplyResults(const UseEventAnswer& context, const Callback<void()>& nextAction);
  void ApplyTransition(const EventAnswer& answer);
  void ClosePanel();

  Ref<Label> _header;
  Ref<Label> _description;
  Ref<Image> _image;
  Template<JourneyEventAnswer> _answer;
  Ref<UIRect> _answersContent;

  // Holds the buttons of the current stage only; SetStage refills it and OnDeactivated empties it.
  PoolableItemView<JourneyEventAnswer> _view;
};

}  // namespace lk
