#include "game/services/settings/ui_settings_panel.hpp"

#include "engine/game_object.hpp"
#include "game/services/localization/local_text.hpp"
#include "game/services/settings/setting_manager.hpp"

namespace {

void Show(uikit::Label* label, bool on) {
  if (label != nullptr) {
    label->SetText(LocalText::Instance()->GetTextByKey(on ? "settings_on" : "settings_off"));
  }
}

}  // namespace

void UISettingsPanel::Open() {
  GetGameObject().SetActive(true);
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
  Show(soundState.Get(), settings.SoundStatus);
  Show(hapticState.Get(), settings.HapticStatus);
}
