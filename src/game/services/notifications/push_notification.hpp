#pragma once

#include <string>

#include "game/core/mono_singleton.hpp"

// Reminders for a player who leaves: at every pause the app's pending notifications are
// cancelled and four reminders are scheduled (one hour, one day, three days and seven days
// later); at every resume they are cancelled again. It lives for the whole run of the app, so
// the scene asks for its Instance rather than adding a second one at each load.
class PushNotification : public MonoSingleton<PushNotification> {
 public:
  using MonoSingleton::MonoSingleton;

  void AddNotifications();
  // Fills one notification record and hands it to the notification plugin.
  void ScheduleNotification(const std::string& title, const std::string& text, double milliseconds);

 protected:
  void Start() override;
  void OnApplicationPause(bool pause) override;
};
