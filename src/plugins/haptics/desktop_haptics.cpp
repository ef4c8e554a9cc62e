/*
 * Answers vibration requests with one log line per object, however many come, and provides the
 * fallback haptics.
 */
#include "plugins/haptics/desktop_haptics.hpp"

#include "engine/log.hpp"

namespace plugins {

void DesktopHaptics::Vibrate() {
  if (!_told) {
    _told = true;
    engine::Log::Info("haptics: this device cannot vibrate; vibration is left out");
  }
}

std::shared_ptr<IHaptics> IHaptics::MakeFallback() {
  return std::make_shared<DesktopHaptics>();
}

}  // namespace plugins
