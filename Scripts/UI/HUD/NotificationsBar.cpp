/*
 * Runs three steps on each tick: it retires rows whose time is up, takes in waiting notices and
 * adjusts the top padding for dialogs. Expiry comes first, so a place freed in a tick can be
 * filled in the same one. A row leaves the ordered map and goes back to its pool either here or on
 * a click.
 */
#include "Scripts/UI/HUD/NotificationsBar.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/InteractableScenes/GameScenes.h"

#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Messages/NotificationCore.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Framework/Pools/CacheList.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/HUD/NotificationUIItem.h"

namespace lk {

void NotificationsBar::Enable() { UpdateCore::Add(this); }

void NotificationsBar::Disable() { UpdateCore::Remove(this); }

void NotificationsBar::Tick(float delta) {
  Expire(delta);
  ShowPending();
  UpdatePadding();
}

void NotificationsBar::Expire(float delta) {
  for (auto& [row, secondsLeft] : _items) {
    secondsLeft -= delta;
    if (secondsLeft <= 0) row->Return();
  }
  // Removal waits for a second pass so that the loop above does not change the map it walks. Both
  // use the same test, so no returned row stays listed.
  _items.RemoveIf([](const auto& item) { return item.second <= 0; });
}

void NotificationsBar::ShowPending() {
  auto pending = CacheList<std::shared_ptr<GameNotification>>::Get();
  OriginParts().GetPart<NotificationCore>()->PopNotification(pending);
  for (const auto& notification : pending) {
    // The whole batch has already been popped: with two of three places taken and two notices
    // waiting, the first is shown and the second is lost.
    if (std::cmp_greater_equal(_items.size(), _maxCount)) return;
    const Ref<NotificationUIItem> row = _origin->Get(*Origin(), notification, Bind(this, &NotificationsBar::OnClick));
    row->Owner().SetParent(_parent->Owner());
    row->Owner().SetAsFirstSibling();
    _items.Add(row, _notificationDuration);
  }
}

void NotificationsBar::UpdatePadding() {
  const bool isInDialog = GameScenes::IsAnyPlaying(*GameCoreShortcuts::UIRoot(Origin()));
  // The padding is written only when the dialog state flips, by default from 250 to 10 and back.
  if (std::exchange(_wasOffset, isInDialog) == isInDialog) return;
  Insets padding = _layoutGroup->Padding();
  padding.top = static_cast<float>(isInDialog ? _dialogOffset : _hudOffset);
  _layoutGroup->SetPadding(padding);
}

void NotificationsBar::OnClick(Ref<NotificationUIItem> row) {
  // The action is copied before the row goes back, as Clear drops the row's notification. It runs
  // last, when the bar has finished with the row.
  const Callback<void()> action = row->Notification()->OnClickAction;
  _items.Remove(row);
  row->Return();
  action();
}

void NotificationsBar::Describe(Fields& fields) {
  fields("_layoutGroup", _layoutGroup);
  fields("_parent", _parent);
  fields("_origin", _origin);
  fields("_notificationDuration", _notificationDuration);
  fields("_hudOffset", _hudOffset);
  fields("_dialogOffset", _dialogOffset);
  fields("_maxCount", _maxCount);
}

}  // namespace lk
