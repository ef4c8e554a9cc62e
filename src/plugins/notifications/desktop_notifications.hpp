#pragma once

#include <chrono>
#include <vector>

#include "plugins/notifications/local_notifications.hpp"

namespace plugins {

// The desktop stand-in: a desktop has no notification centre that would wake the game, so it
// keeps the pending notifications with the moment each is due, until they are cancelled.
class DesktopNotifications : public ILocalNotifications {
 public:
  struct Pending {
    NotificationParams notification;
    std::chrono::system_clock::time_point due;
  };

  void SendCustom(const NotificationParams& notification) override;
  void CancelAllNotifications() override { _pending.clear(); }
  const std::vector<Pending>& PendingNotifications() const { return _pending; }

 private:
  std::vector<Pending> _pending;
};

}  // namespace plugins
