#pragma once

#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"

namespace lk {

class CanvasGroup;
class CardItem;
class Label;

/// A card in the hand, with the rounds it still has to sit out.
class CardInHandUI final : public ACardUIItem<CardInHandUI> {
 public:
  std::shared_ptr<CardItem> GetCardItem() const;
  /// Shows the card as it is now.
  void UpdateState() { Fill(); }

  void SetInteractable(bool value) override;
  void Clear() override;
  void Describe(Fields& fields) override;

 protected:
  void Fill() override;

 private:
  Ref<CanvasGroup> _group;
  Ref<Label> _cooldownValue;
};

}  // namespace lk
