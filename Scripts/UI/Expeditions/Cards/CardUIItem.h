#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Vec2.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/UI/Expeditions/Cards/CardAdapter.h"
#include "Scripts/UI/Expeditions/Cards/CardFace.h"
#include "Scripts/UI/Lists/SelectItemModule.h"
#include "Scripts/UI/Lists/SelectedUIItem.h"

namespace lk {

/// A view that shows a card, for the components beside it.
class ICardInfoContainer : public virtual Object {
 public:
  virtual const CardInfo& Item() const = 0;
};

/// A pooled card view. `TItem` is the class that derives from it.
template <class TItem>
class ACardUIItem : public SelectedUIItem<TItem, CardInfo>, public ICardInfoContainer, public IHoverHandler {
  using Base = SelectedUIItem<TItem, CardInfo>;

 public:
  using Base::Fill;

  const CardInfo& Item() const final { return Base::Item(); }
  bool operator<(const ACardUIItem& other) const { return *Item().Info < *other.Item().Info; }

  void SetInteractable(bool value) override {
    Base::SetInteractable(value);
    _face.SetDimmed(!value);
  }
  void ResetScale() { this->Owner().SetLocalScale(_baseScale); }
  void Clear() override {
    Base::Clear();
    ResetScale();
  }

  void OnPointerEnter(const PointerEvent& /*event*/) override { _face.FadeDescription(1); }
  void OnPointerExit(const PointerEvent& /*event*/) override { _face.FadeDescription(0); }

  void Describe(Fields& fields) override {
    Base::Describe(fields);
    _face.Describe(fields);
  }

 protected:
  void OnCreated() override { _baseScale = this->Owner().LocalScale(); }
  void Fill() override { _face.Show(Item()); }
  // A card's name and text are put together from several keys, so a card on screen shows them again when the player
  // switches the language, even in the middle of a battle.
  void OnEnableInternal() override {
    if (const Ref<LocCore> texts = LocCore::Current()) texts->OnLanguageChanged.Add(this, &ACardUIItem::Refill);
  }
  void OnDisableInternal() override {
    if (const Ref<LocCore> texts = LocCore::Current()) texts->OnLanguageChanged.Remove(this, &ACardUIItem::Refill);
    _face.HideDescription();
  }

 private:
  /// Only the face: whether the card can be played now is the screen's to say.
  void Refill() {
    if (Item().Info) _face.Show(Item());
  }

  CardFace _face;
  Vec2 _baseScale{1, 1};
};

/// The card view of every screen outside the battle.
class CardUIItem final : public ACardUIItem<CardUIItem> {};

using CardList = SelectItemModule<CardUIItem, CardInfo>;

/// Replaces what the list shows with these cards, in their order.
void ShowCards(CardList& list, const CardAdapters& cards, const CardList::OnSelect& onSelect = {});

}  // namespace lk
