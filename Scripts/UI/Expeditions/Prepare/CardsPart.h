#pragma once

#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"
#include "Scripts/UI/Expeditions/Prepare/APreparePanelPart.h"

namespace lk {

/// The cards that the worn equipment brings.
class CardsPart final : public APreparePanelPart {
 public:
  void Clear() override { _deckCards.Clear(); }
  void UpdateData() override;
  void Describe(Fields& fields) override;

 private:
  CardList _deckCards;
};

}  // namespace lk
