#pragma once

#include <memory>

#include "Engine/Core/Callback.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

class DecorationButton;
class GameCore;
class GameNotification;
class Label;

/// One row of the notifications bar.
class NotificationUIItem final : public PoolableMono {
 public:
  using OnClick = Callback<void(Ref<NotificationUIItem>)>;

  /// Called on the template: rents a row and fills it.
  Ref<NotificationUIItem> Get(GameCore& core, std::shared_ptr<GameNotification> notification, OnClick onClick);
  const std::shared_ptr<GameNotification>& Notification() const { return _notification; }

  void Clear() override;
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;

  Ref<Label> _textField;
  Ref<DecorationButton> _button;
  OnClick _onClick;
  std::shared_ptr<GameNotification> _notification;
};

}  // namespace lk
