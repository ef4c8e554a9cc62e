#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

namespace plugins {

// The notification plugin's built-in small icons.
enum class NotificationIcon : uint8_t { Bell, Clock, Event, Heart, Message, Star };

// A span of time in milliseconds, fractions kept.
using TimeSpan = std::chrono::duration<double, std::milli>;

// One local notification, as the plugin's custom send takes it.
struct NotificationParams {
  int32_t Id = 0;
  TimeSpan Delay{0.0};
  std::string Title;
  std::string Message;
  std::string Ticker;
  bool Sound = false;
  bool Vibrate = false;
  bool Light = false;
  NotificationIcon SmallIcon = NotificationIcon::Bell;
  glm::vec4 SmallIconColor{0.0f, 0.0f, 0.0f, 0.0f};
  std::string LargeIcon;
};

}  // namespace plugins
