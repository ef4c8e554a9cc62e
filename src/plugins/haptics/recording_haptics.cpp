/*
 * Records patterned feedback as fixed texts that tests compare literally, so
 * Impact(HapticImpact::Heavy) becomes "impact heavy".
 */
#include "plugins/haptics/recording_haptics.hpp"

namespace plugins {

void RecordingHaptics::Notification(HapticNotification kind) {
  // There is no default case: a value added to the enum leaves no record until it gets a case
  // here.
  switch (kind) {
    case HapticNotification::Success:
      _calls.push_back("notification success");
      return;
    case HapticNotification::Warning:
      _calls.push_back("notification warning");
      return;
    case HapticNotification::Error:
      _calls.push_back("notification error");
      return;
  }
}

void RecordingHaptics::Impact(HapticImpact strength) {
  switch (strength) {
    case HapticImpact::Light:
      _calls.push_back("impact light");
      return;
    case HapticImpact::Medium:
      _calls.push_back("impact medium");
      return;
    case HapticImpact::Heavy:
      _calls.push_back("impact heavy");
      return;
  }
}

}  // namespace plugins
