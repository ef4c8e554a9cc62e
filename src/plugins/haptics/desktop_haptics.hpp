#pragma once

#include "plugins/haptics/haptics.hpp"

namespace plugins {

// A desktop has no vibration motor.
// Implemented: IsSupported (always false); Vibrate, which does nothing and says so in the log the
// first time. Not implemented: the patterned feedback (Notification, Impact, Selection do
// nothing; callers ask IsSupported first).
class DesktopHaptics : public IHaptics {
 public:
  bool IsSupported() const override { return false; }
  void Notification(HapticNotification) override {}
  void Impact(HapticImpact) override {}
  void Selection() override {}
  void Vibrate() override;

 private:
  bool _told = false;
};

}  // namespace plugins
