/*
 * Checks the player's switch first, then whether the device supports patterned feedback, and maps
 * the kind to one plugin call. Without that support, a plain vibration stands in for two kinds and
 * the others do nothing.
 */
#include "game/services/settings/haptic_controller.hpp"

#include "game/services/settings/setting_manager.hpp"
#include "plugins/haptics/haptics.hpp"

void HapticController::UseHaptic(HapticList feedback) {
  if (!SettingManager::Instance()->HapticStatus) {
    return;
  }
  using plugins::HapticImpact;
  using plugins::HapticNotification;
  plugins::IHaptics& haptics = plugins::Haptics();
  if (haptics.IsSupported()) {
    switch (feedback) {
      case HapticList::NotificationSuccess:
        haptics.Notification(HapticNotification::Success);
        return;
      case HapticList::NotificationWarning:
        haptics.Notification(HapticNotification::Warning);
        return;
      case HapticList::NotificationError:
        haptics.Notification(HapticNotification::Error);
        return;
      case HapticList::ImpactLight:
        haptics.Impact(HapticImpact::Light);
        return;
      case HapticList::ImpactMedium:
        haptics.Impact(HapticImpact::Medium);
        return;
      // Both kinds feel the same here. They differ only on devices without patterned feedback,
      // where ImpactHeavy vibrates and ImpactHeavyWithoutVibro stays still.
      case HapticList::ImpactHeavy:
      case HapticList::ImpactHeavyWithoutVibro:
        haptics.Impact(HapticImpact::Heavy);
        return;
      case HapticList::Selection:
        haptics.Selection();
        return;
    }
    // Keeps a value outside the enum from reaching the plain vibration below.
    return;
  }
  // Without patterned feedback only the two strongest kinds fall back to the plain vibration.
  if (feedback == HapticList::ImpactHeavy || feedback == HapticList::NotificationError) {
    haptics.Vibrate();
  }
}
