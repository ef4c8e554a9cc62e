#pragma once

#include <memory>

namespace plugins {

enum class HapticNotification { Success, Warning, Error };
enum class HapticImpact { Light, Medium, Heavy };

// The haptics plugin of the phone: patterned feedback where the device has it, and the device's
// plain vibration, which every phone has.
class Haptics {
 public:
  using Interface = Haptics;
  virtual ~Haptics() = default;

  virtual bool IsSupported() const = 0;
  virtual void Notification(HapticNotification kind) = 0;
  virtual void Impact(HapticImpact strength) = 0;
  virtual void Selection() = 0;
  // The device's plain vibration.
  virtual void Vibrate() = 0;

  static std::shared_ptr<Haptics> MakeFallback();
};

}  // namespace plugins
