#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Data/AssetState.h"
#include "Scripts/Cores/Data/LocalizableSO.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/GameSystems/Expeditions/Settings/EventIconType.h"

namespace lk {

class IEventAction;
class IEventCondition;
class IEventPrepare;
class Sprite;

/// Where an answer leads. With MiniGame the stage stays until the game's outcome moves it.
enum class ExpeditionEventTransitionType { EventEnd, OtherState, MiniGame };

struct EventAnswer {
  /// An answer that waits for a mini-game must start one.
  bool IsActionValid() const;
  void Describe(Fields& fields);

  ExpeditionEventTransitionType _transitionType = ExpeditionEventTransitionType::EventEnd;
  std::string _nextState;
  std::string _text;
  Authored<IEventPrepare> _usePrepare;
  Authored<IEventCondition> _conditions;
  Authored<IEventAction> _actions;
};

struct ExpeditionEventStage {
  bool IsValid() const { return !_stageAnswers.empty(); }
  void Describe(Fields& fields);

  std::string _guid;
  /// A note for authors.
  std::string _editorStateName;
  Asset<Sprite> _eventImage;
  std::string _text;
  std::vector<EventAnswer> _stageAnswers{1};
};

/// A small story of stages, each with a text and answers.
class ExpeditionEvent final : public LocalizableSO {
 public:
  EventIconType IconType() const { return _iconType; }
  /// A text key.
  const std::string& EventName() const { return _eventName; }
  const ExpeditionEventStage& FirstStage() const { return _firstStage; }
  const std::vector<ExpeditionEventStage>& OtherStages() const { return _otherOtherStages; }
  /// Looks among the other stages only; null when there is none.
  const ExpeditionEventStage* FindStage(std::string_view guid) const;

  std::string_view LocalizationPackName() const override { return "planets.csv"; }
  void Describe(Fields& fields) override;

 private:
  EventIconType _iconType = EventIconType::Event;
  std::string _eventName;
  ExpeditionEventStage _firstStage;
  std::vector<ExpeditionEventStage> _otherOtherStages;
};

/// A stored reference to an event.
class ExpeditionEventState final : public AssetState<ExpeditionEvent> {
 public:
  using AssetState::AssetState;
};

}  // namespace lk
