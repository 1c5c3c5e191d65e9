#pragma once

#include "Scripts/UI/Expeditions/Cards/CardUIItem.h"

namespace lk {

class CanvasGroup;
class CardItem;
class HandLayout;
class Label;

/// A card in the hand, with the rounds it still has to sit out. It rises over its neighbours under the pointer.
///
/// One that cannot be played takes no click but still takes the pointer, so that it can be raised and read; else the
/// pointer would fall through it to the neighbour that it covers in a fanned hand.
class CardInHandUI final : public ACardUIItem<CardInHandUI> {
 public:
  std::shared_ptr<CardItem> GetCardItem() const;
  /// Shows the card as it is now.
  void UpdateState() { Fill(); }

  void Clear() override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  void Fill() override;

 private:
  Ref<HandLayout> Fan() const;

  Ref<CanvasGroup> _group;
  Ref<Label> _cooldownValue;
};

}  // namespace lk
