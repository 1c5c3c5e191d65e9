/*
 * Declares two actions and one prepare that exchange cards through named groups in the answer's
 * context. CardSelection writes a group under _groupKey; AddCardAction reads the one named by
 * _selectionGroup and CardRemoveAction the one named by _groupName, so these strings must match
 * exactly. In each class an enum picks the source of the cards, and which of the other fields
 * count depends on it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Tasks/Task.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"
#include "Scripts/GameSystems/Expeditions/Events/ARunEventAction.h"
#include "Scripts/GameSystems/Expeditions/Events/EventValues.h"
#include "Scripts/GameSystems/Expeditions/Events/IEventAction.h"
#include "Scripts/UI/Expeditions/Cards/CardAdapter.h"
#include "Scripts/UI/Expeditions/Cards/CardSelectionPanel.h"

namespace lk {

class CardEntity;
class ExpeditionModel;

/// Gives the player cards.
class AddCardAction final : public ARunEventAction {
 public:
  enum class ActionLogic { All, Random, Selected };

  void Describe(Fields& fields) override;

 private:
  void Apply(ExpeditionModel& run, const UseEventAnswer& context) override;
  UseEventAnswer::Cards Pick(ExpeditionModel& run, const UseEventAnswer& context) const;

  ActionLogic _logic = ActionLogic::All;
  // Read for Random alone: All gives the whole of _cards, and Selected follows the size of the
  // group.
  int _count = 0;
  std::string _selectionGroup;
  UseEventAnswer::Cards _cards;
};

/// Takes cards out of the deck.
class CardRemoveAction final : public ARunEventAction {
 public:
  // Random draws _count cards from the deck, and Selection takes the group named by _groupName and
  // ignores _count.
  enum class SelectionLogic { Random, Selection };

  void Describe(Fields& fields) override;

 private:
  void Apply(ExpeditionModel& run, const UseEventAnswer& context) override;
  UseEventAnswer::CardGroup Pick(ExpeditionModel& run, const UseEventAnswer& context) const;

  SelectionLogic _selection = SelectionLogic::Random;
  int _count = 0;
  std::string _groupName;
};

/// Has the player choose cards into a group, for the answer's actions to use.
class CardSelection final : public IEventPrepare {
 public:
  enum class SelectLogic { FromDeck, FromList };

  const std::string& GroupKey() const { return _groupKey; }
  Task<bool> Prepare(UseEventAnswer context) override;
  void Describe(Fields& fields) override;

 private:
  /// Nothing when there is no deck to choose from.
  std::optional<CardAdapters> Candidates(const UseEventAnswer& context) const;
  bool IsOffered(const std::shared_ptr<CardEntity>& card, const UseEventAnswer& context) const;

  std::string _groupKey;
  SelectLogic _cardsPool = SelectLogic::FromDeck;
  bool _isHaseRareFilter = false;
  UsableRare _rareFilter{};
  // The pool for FromList; FromDeck does not read it.
  UseEventAnswer::Cards _poolItems;
  CardSelectionLogic _logic{};
  // Worked out against the context when the panel opens, so it can depend on groups chosen
  // earlier. The default is a SimpleEventValue, whose own default is 1, so one card is asked for
  // unless authored otherwise.
  std::shared_ptr<IEventContextValue> _count = std::make_shared<SimpleEventValue>();
};

}  // namespace lk
