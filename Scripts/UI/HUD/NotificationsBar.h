#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/OrderedMap.h"
#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class GameCore;
class LayoutGroup;
class NotificationUIItem;
class UIRect;

/// Shows a few notices at a time, newest on top, each until its time is up or it is clicked. A notice that finds the
/// bar full is dropped.
class NotificationsBar final : public AMonoPart<GameCore>, public IUpdatable {
 public:
  TickOrder GetTickOrder() const override { return TickOrder::UI; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void Disable() override;

  void Expire(float delta);
  void ShowPending();
  void UpdatePadding();
  void OnClick(Ref<NotificationUIItem> row);

  Ref<LayoutGroup> _layoutGroup;
  Ref<UIRect> _parent;
  Template<NotificationUIItem> _origin;
  float _notificationDuration = 3;
  int _hudOffset = 250;
  int _dialogOffset = 10;
  int _maxCount = 3;

  /// Each row with the seconds it has left.
  OrderedMap<Ref<NotificationUIItem>, float> _items;
  bool _wasOffset = false;
};

}  // namespace lk
