/*
 * Wraps a PoolableItemView whose parent and template come from authored data, and adds selection
 * to it. Selection is not stored here: Selected and SelectOnly read and write it on the items
 * themselves.
 */
#pragma once

#include <optional>
#include <ranges>

#include "Scripts/UI/Lists/PoolableItemView.h"
#include "Scripts/UI/Lists/SelectedUIItem.h"

namespace lk {

/// A screen's list of items to pick from, authored as `{_parent: Content, _template: some.row}`.
template <class TItem, class TInfo>
class SelectItemModule {
 public:
  using OnSelect = Callback<void(Ref<TItem>)>;

  PoolableItemView<TItem>& View() {
    // The view copies _parent and _template when it is built, so it waits for the first use, by
    // which time Describe must have filled them.
    if (!_view) _view.emplace(_parent, _template);
    return *_view;
  }
  Ref<UIRect> Parent() const { return _parent; }
  PEnumerable<Ref<TItem>> Items() const { return _view ? _view->Items() : PEnumerable<Ref<TItem>>(); }

  Ref<TItem> AddItem(TInfo info, OnSelect onSelect) {
    const Ref<TItem> item = View().AddItem();
    // The cast to the base reaches the public Fill with two arguments even where TItem's own Fill
    // hides it.
    static_cast<SelectedUIItem<TItem, TInfo>&>(*item).Fill(std::move(info), std::move(onSelect));
    return item;
  }

  template <std::ranges::input_range TInfos>
  void AddItems(TInfos&& infos, const OnSelect& onSelect) {
    for (auto&& info : infos) AddItem(info, onSelect);
  }

  void RemoveItem(Ref<TItem> item, bool withDispose = true) { View().RemoveItem(item, withDispose); }
  void Clear() { View().Clear(); }

  /// The first selected item, if any.
  Ref<TItem> Selected() const {
    for (const Ref<TItem> item : Items()) {
      if (item->IsSelected()) return item;
    }
    return {};
  }
  void SelectOnly(Ref<TItem> chosen) {
    // A null choice matches no item, so it deselects them all.
    for (const Ref<TItem> item : Items()) item->SetSelected(item == chosen);
  }

  void Describe(Fields& fields) {
    fields("_parent", _parent);
    fields("_template", _template);
  }

 private:
  Ref<UIRect> _parent;
  Template<TItem> _template;
  std::optional<PoolableItemView<TItem>> _view;
};

}  // namespace lk
