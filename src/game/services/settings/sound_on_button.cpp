/*
 * Plays the button click on the shared sound controller each time the pointer is released.
 */
#include "game/services/settings/sound_on_button.hpp"

#include "game/services/settings/sound_controller.hpp"

void SoundOnButton::OnPointerUp(const uikit::PointerEventData& /*data*/) {
  SoundController::Instance()->PlaySound(SoundsList::Button, 0.7f);
}
