#pragma once

#include "Scripts/Framework/UI/PanelWithoutData.h"
#include "Scripts/UI/History/HistoryUIItem.h"
#include "Scripts/UI/Lists/PoolableItemView.h"

namespace lk {

class ScrollView;

/// Lists the last lines of dialog, the newest at the bottom.
class HistoryPanel final : public PanelWithoutData {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnAwoken() override;
  void OnActivated() override;
  void OnDeactivated() override { _itemView.Clear(); }

  Template<HistoryUIItem> _item;
  Ref<ScrollView> _scrollRect;
  PoolableItemView<HistoryUIItem> _itemView;
};

}  // namespace lk
