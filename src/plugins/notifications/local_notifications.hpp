#pragma once

#include <memory>

#include "plugins/notifications/notification_params.hpp"
#include "plugins/plugin_slot.hpp"

namespace plugins {

// The local-notification plugin: schedules the app's notifications and cancels all of them.
class ILocalNotifications {
 public:
  using Interface = ILocalNotifications;
  virtual ~ILocalNotifications() = default;

  virtual void SendCustom(const NotificationParams& notification) = 0;
  virtual void CancelAllNotifications() = 0;

  // Until the app installs one: the desktop stand-in.
  static std::shared_ptr<ILocalNotifications> MakeFallback();
};

inline ILocalNotifications& LocalNotifications() {
  return PluginSlot<ILocalNotifications>::Get();
}

}  // namespace plugins
