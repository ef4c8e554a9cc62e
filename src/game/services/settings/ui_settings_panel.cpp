/*
 * Switches the panel's object on and off and draws both toggles from the setting manager. The
 * panel keeps no copy of the switches: a toggle changes the manager first and then calls Refresh,
 * so captions and colours follow what the manager holds.
 */
#include "game/services/settings/ui_settings_panel.hpp"

#include "engine/game_object.hpp"
#include "game/services/localization/local_text.hpp"
#include "game/services/settings/setting_manager.hpp"

namespace {

const glm::vec4 kOn(0.20f, 0.68f, 0.34f, 1.0f);
const glm::vec4 kOff(0.36f, 0.36f, 0.42f, 1.0f);

// Either part may be unset; the other is still updated.
void Show(uikit::Label* label, uikit::Picture* face, bool on) {
  if (label != nullptr) {
    label->SetText(LocalText::Instance()->GetTextByKey(on ? "settings_on" : "settings_off"));
  }
  if (face != nullptr) {
    face->SetColor(on ? kOn : kOff);
  }
}

}  // namespace

void UISettingsPanel::Open() {
  GetGameObject().SetActive(true);
  // Redraws even when the object was already active.
  Refresh();
}

void UISettingsPanel::Close() {
  GetGameObject().SetActive(false);
}

bool UISettingsPanel::IsOpen() const {
  return GetGameObject().ActiveSelf();
}

void UISettingsPanel::ToggleSound() {
  SettingManager::Instance()->ChangeSoundSetting(true);
  Refresh();
}

void UISettingsPanel::ToggleHaptic() {
  SettingManager::Instance()->ChangeHapticSetting(true);
  Refresh();
}

void UISettingsPanel::Refresh() {
  const SettingManager& settings = *SettingManager::Instance();
  Show(soundState.Get(), soundFace.Get(), settings.SoundStatus);
  Show(hapticState.Get(), hapticFace.Get(), settings.HapticStatus);
}
