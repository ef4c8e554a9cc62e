#pragma once

#include <string>
#include <vector>

#include "plugins/haptics/haptics.hpp"

namespace plugins {

// For tests: a device with or without haptics that writes down every call, as
// "notification success", "impact light", "selection", "vibrate".
class RecordingHaptics : public IHaptics {
 public:
  explicit RecordingHaptics(bool supported = true) : _supported(supported) {}

  bool IsSupported() const override { return _supported; }
  void Notification(HapticNotification kind) override;
  void Impact(HapticImpact strength) override;
  void Selection() override { _calls.push_back("selection"); }
  void Vibrate() override { _calls.push_back("vibrate"); }

  const std::vector<std::string>& Calls() const { return _calls; }
  void Clear() { _calls.clear(); }

 private:
  bool _supported;
  std::vector<std::string> _calls;
};

}  // namespace plugins
