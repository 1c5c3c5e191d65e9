#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class GameCore;

/// A short notice for the HUD.
class GameNotification : public virtual Object {
 public:
  /// Asked when the notice is shown, so that it is in the language of that moment.
  virtual std::string GetText(GameCore& core) const = 0;

  Callback<void()> OnClickAction;
};

/// Holds notices until the notifications bar takes them.
class NotificationCore final : public AMonoPart<GameCore> {
 public:
  using Notifications = std::vector<std::shared_ptr<GameNotification>>;

  void PushNotification(std::shared_ptr<GameNotification> notification) {
    _notifications.push_back(std::move(notification));
  }
  /// Moves the pending notices, oldest first, to the end of the list.
  void PopNotification(Notifications& cash) {
    cash.insert(cash.end(), _notifications.begin(), _notifications.end());
    _notifications.clear();
  }

 private:
  Notifications _notifications;
};

}  // namespace lk
