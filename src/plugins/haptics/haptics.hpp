#pragma once

#include <memory>

#include "plugins/plugin_slot.hpp"

namespace plugins {

enum class HapticNotification { Success, Warning, Error };
enum class HapticImpact { Light, Medium, Heavy };

// The haptics plugin of the phone: patterned feedback where the device has it, and the device's
// plain vibration, which every phone has.
class IHaptics {
 public:
  using Interface = IHaptics;
  virtual ~IHaptics() = default;

  virtual bool IsSupported() const = 0;
  virtual void Notification(HapticNotification kind) = 0;
  virtual void Impact(HapticImpact strength) = 0;
  virtual void Selection() = 0;
  // The device's plain vibration.
  virtual void Vibrate() = 0;

  // Until the app installs one: the desktop's, which has no haptics.
  static std::shared_ptr<IHaptics> MakeFallback();
};

inline IHaptics& Haptics() {
  return PluginSlot<IHaptics>::Get();
}

}  // namespace plugins
