#pragma once

#include <utility>

#include "Engine/Core/Callback.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

class DecorationButton;
class Image;
class UIRect;

/// What every `SelectedUIItem` does, whatever it shows. It comes out of its pool unselected and interactable.
class SelectedUIItemBase : public PoolableMono {
 public:
  /// Whether the selection frame shows; always false without one. The screen decides what is selected.
  bool IsSelected() const;
  void SetSelected(bool value);
  virtual void SetInteractable(bool value);
  UIRect& RTransform() const;

  virtual void OnClick() = 0;

  void Clear() override;
  void Describe(Fields& fields) override;

 protected:
  virtual void OnEnableInternal() {}
  virtual void OnDisableInternal() {}

  void SetClickable(bool value);

  Ref<DecorationButton> _button;

 private:
  void OnEnabled() final;
  void OnDisabled() final;

  Ref<Image> _selectionFrame;
  mutable Ref<UIRect> _rectTransform;
};

/// A pooled row or tile that shows a `TInfo` and can be picked. `TItem` is the class that derives from it.
template <class TItem, class TInfo>
class SelectedUIItem : public SelectedUIItemBase {
 public:
  using OnSelect = Callback<void(Ref<TItem>)>;

  const TInfo& Item() const { return _item; }

  /// Without a callback the item cannot be clicked at all.
  void Fill(TInfo info, OnSelect onSelect) {
    _item = std::move(info);
    _onSelect = std::move(onSelect);
    SetClickable(static_cast<bool>(_onSelect));
    Fill();
  }

  void OnClick() final { _onSelect(static_cast<TItem*>(this)); }

 protected:
  /// Draws the item from `Item()`. An override hides the public overload unless it says `using SelectedUIItem::Fill`.
  virtual void Fill() {}

 private:
  TInfo _item{};
  OnSelect _onSelect;
};

}  // namespace lk
