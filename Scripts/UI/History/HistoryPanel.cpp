/*
 * Fills a pooled list from the save's history on each opening, and closes again at once when there
 * is no save.
 */
#include "Scripts/UI/History/HistoryPanel.h"

#include "Engine/UI/ScrollView.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Cores/Settings/GameSettings.h"

namespace lk {

void HistoryPanel::OnAwoken() {
  // Prepares as many rows as the history can hold.
  _item->WarmingUp(HistoryManager::kMaxHistoryItems);
  _itemView = {_scrollRect->Content(), _item};
}

void HistoryPanel::OnActivated() {
  const Ref<GameSave> save = Core()->GetGameSave();
  if (!save) return Close();
  const int fontSize = Core()->Origin()->Settings()->FontSize();
  _itemView.Clear();
  for (const HistoryItem& line : save->GetHistoryManager().Items()) _itemView.AddItem()->Fill(line, fontSize);
  // Comes before the scrolling, because the new lines have changed the height that the position
  // refers to.
  UIRect::Of(Owner()).RebuildLayout();
  _scrollRect->SetVerticalPosition(0);
}

void HistoryPanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_item", _item);
  fields("_scrollRect", _scrollRect);
}

}  // namespace lk
