/*
 * Keeps sent notifications in memory, each with the wall-clock moment it falls due, and supplies
 * that store as the default plugin.
 */
#include "plugins/notifications/desktop_notifications.hpp"

namespace plugins {

void DesktopNotifications::SendCustom(const NotificationParams& notification) {
  const auto now = std::chrono::system_clock::now();
  // Delay counts fractional milliseconds, so it needs an explicit cast to the clock's own ticks.
  _pending.push_back(
      {notification,
       now + std::chrono::duration_cast<std::chrono::system_clock::duration>(notification.Delay)});
}

std::shared_ptr<ILocalNotifications> ILocalNotifications::MakeFallback() {
  return std::make_shared<DesktopNotifications>();
}

}  // namespace plugins
