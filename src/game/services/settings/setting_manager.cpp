/*
 * Loads both switches from the stored settings at creation and flips them on request.
 * SoundController and HapticController read the resulting fields before they play anything.
 */
#include "game/services/settings/setting_manager.hpp"

#include "engine/stored_settings.hpp"
#include "game/services/settings/in_app_browser.hpp"
#include "game/services/settings/sound_controller.hpp"

void SettingManager::Awake() {
  // Passing false only reads the stored state, with no flip and no click.
  ChangeSoundSetting(false);
  ChangeHapticSetting(false);
}

bool SettingManager::ChangeSetting(const char* key, bool change) {
  int32_t value = engine::Prefs::GetInt(key, 0);
  if (change) {
    // From a stored 0 this writes 1 and the method answers false, off; any other value goes back
    // to 0, on.
    value = value == 0 ? 1 : 0;
    engine::Prefs::SetInt(key, value);
    SoundController::Instance()->PlaySound(SoundsList::Button, 0.7f);
  }
  return value == 0;
}

void SettingManager::ChangeSoundSetting(bool change) {
  SoundStatus = ChangeSetting(kSoundKey, change);
}

void SettingManager::ChangeHapticSetting(bool change) {
  HapticStatus = ChangeSetting(kHapticKey, change);
}

void SettingManager::OpenPP() {
  InAppBrowser::OpenBrowser(PrivacyPolicyUrl);
  SoundController::Instance()->PlaySound(SoundsList::Button, 0.4f);
}

void SettingManager::OpenLink(const std::string& link) {
  InAppBrowser::OpenBrowser(link);
}
