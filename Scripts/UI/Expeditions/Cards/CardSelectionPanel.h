#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Framework/UI/APanelData.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardActions.h"
#include "Scripts/UI/Expeditions/Cards/CardAdapter.h"
#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"

namespace lk {

class DecorationButton;
class Label;

enum class SelectionReason { Deck, Hand, Discard, Burn };

/// Exactly the count, or from one up to it.
enum class CardSelectionLogic { SelectionCount, MaxCount };

struct CardSelectionPanelData : APanelData {
  lk::SelectionReason SelectionReason{};
  int Count = 0;
  CardSelectionLogic Logic{};
  CardAdapters Cards;
  Callback<void(const CardAdapters&)> SelectCallback;
  Callback<void()> CancelCallback;
  bool CanCancellation = false;
};

/// A choice of several cards. The player leaves it only through one of the two callbacks, and may always cancel a
/// choice that cannot be made.
class CardSelectionPanel final : public PanelWithData<CardSelectionPanelData> {
 public:
  bool IsCloseByEscape() const override { return false; }

  void Describe(Fields& fields) override;

 private:
  struct HeaderLocPair {
    void Describe(Fields& fields);

    SelectionReason _reason{};
    std::string _key;
  };

  void OnActivated() override;
  void OnDeactivated() override;
  void OnSelect(Ref<CardUIItem> view);
  void OnApply();
  void OnCancel();
  void UpdateSelectionCounter();
  CardAdapters SelectedCards() const;
  bool IsEnough(int count) const;

  Ref<Label> _headerText;
  std::vector<HeaderLocPair> _headerLocs;
  CardList _cards;
  Ref<DecorationButton> _cancel;
  Ref<DecorationButton> _apply;
  Ref<Label> _selectionCounter;
};

}  // namespace lk
