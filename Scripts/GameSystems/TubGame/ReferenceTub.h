#pragma once

#include "Scripts/GameSystems/TubGame/TubGameLevel.h"
#include "Scripts/UI/Lists/PoolableItemView.h"

namespace lk {

class Image;

/// One pooled picture of the wanted sequence.
class ReferenceTubItem final : public PoolableMono {
 public:
  void Fill(const Asset<TubItemType>& type);
  const Asset<TubItemType>& ItemType() const { return _itemType; }

  void Clear() override;
  void Describe(Fields& fields) override;

 private:
  Ref<Image> _refIcon;

  Asset<TubItemType> _itemType;
};

/// The column that shows the wanted sequence, from the bottom up.
class ReferenceTub final : public Component {
 public:
  void Fill(const TubItemTypes& types);
  void Clear() { _view.Clear(); }
  PEnumerable<Ref<ReferenceTubItem>> Items() const { return _view.Items(); }

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override { _view = {_parent, _item, true}; }

  Template<ReferenceTubItem> _item;
  Ref<UIRect> _parent;

  PoolableItemView<ReferenceTubItem> _view;
};

}  // namespace lk
