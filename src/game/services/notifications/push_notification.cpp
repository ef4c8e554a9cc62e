/*
 * Swaps the app's pending reminders for a fresh set whenever it goes to the background, and clears
 * them when it comes back. Cancelling comes first because each reminder gets a new random id: a
 * new set would not replace the old one but add to it.
 */
#include "game/services/notifications/push_notification.hpp"

#include <cstdint>
#include <limits>

#include "engine/random.hpp"
#include "plugins/notifications/local_notifications.hpp"

void PushNotification::Start() {
  engine::Engine::Current().DontDestroyOnLoad(GetGameObject());
}

void PushNotification::OnApplicationPause(bool pause) {
  plugins::LocalNotifications().CancelAllNotifications();
  if (pause) {
    AddNotifications();
  }
}

void PushNotification::AddNotifications() {
  ScheduleNotification("Let\u2019s catch some animals!", "Your dog is waiting for you!", 3600000);
  ScheduleNotification("Where are you?", "The weather is perfect to herd your cattle.", 86400000);
  ScheduleNotification("What does the fox say?", " It's time to scare all foxes", 259200000);
  ScheduleNotification("Come back!", "Your dog miss you!", 604800000);
}

// The delay counts from the moment of the call, in milliseconds: 259200000 is 3 times 86400000,
// three days.
void PushNotification::ScheduleNotification(const std::string& title, const std::string& text,
                                            double milliseconds) {
  plugins::NotificationParams notification;
  // The id is not kept, so a single reminder cannot be withdrawn later, only all together.
  notification.Id = engine::Random::Range(0, std::numeric_limits<int32_t>::max());
  notification.Delay = plugins::TimeSpan(milliseconds);
  notification.Title = title;
  notification.Message = text;
  notification.Ticker = "Ticker";
  notification.Sound = true;
  notification.Vibrate = true;
  notification.Light = true;
  notification.SmallIcon = plugins::NotificationIcon::Clock;
  notification.SmallIconColor = {0.9137255f, 0.5686275f, 0.20392157f, 1.0f};
  notification.LargeIcon = "main_icon";
  plugins::LocalNotifications().SendCustom(notification);
}
