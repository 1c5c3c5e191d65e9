#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardActions.h"

namespace lk {

class CardEntity;
class CardSettings;
class EventsPanel;
struct EventAnswer;

/// What the prepares and actions of one chosen answer work with. Its copies share the two collections.
struct UseEventAnswer {
  using CardGroup = std::vector<std::shared_ptr<CardEntity>>;
  using CardGroups = OrderedMap<std::string, CardGroup>;
  using Cards = std::vector<Asset<CardSettings>>;

  Ref<lk::GameCore> GameCore;
  Ref<EventsPanel> Panel;
  /// Part of the event's asset.
  const EventAnswer* Answer = nullptr;
  /// The cards that the prepares had the player choose, by group key.
  std::shared_ptr<CardGroups> Groups = std::make_shared<CardGroups>();
  /// They join the deck when all actions have run.
  std::shared_ptr<Cards> NewCards = std::make_shared<Cards>();
};

/// What an answer of an event does.
class IEventAction : public virtual Object {
 public:
  virtual void Invoke(UseEventAnswer context) = 0;
};

/// What an answer asks of the player before its actions run.
class IEventPrepare : public virtual Object {
 public:
  /// False drops the answer.
  virtual Task<bool> Prepare(UseEventAnswer context) = 0;
};

/// A number that is worked out for an answer.
class IEventContextValue : public virtual Object {
 public:
  virtual int GetValue(const UseEventAnswer& context) const = 0;
};

}  // namespace lk
