/*
 * Passes the press to HapticController, which drops it while haptics are off.
 */
#include "game/services/settings/button_haptick.hpp"

#include "game/services/settings/haptic_controller.hpp"

void ButtonHaptick::OnPointerDown(const uikit::PointerEventData& /*data*/) {
  HapticController::UseHaptic(HapticList::ImpactLight);
}
