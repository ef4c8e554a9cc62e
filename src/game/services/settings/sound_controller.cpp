/*
 * Plays the clip at the sound's number, or nothing when sound is off, the source is gone or the
 * list is too short.
 */
#include "game/services/settings/sound_controller.hpp"

#include "game/services/settings/setting_manager.hpp"

void SoundController::PlaySound(SoundsList sound, float volume) {
  if (!SettingManager::Instance()->SoundStatus) {
    return;
  }
  const auto slot = static_cast<size_t>(sound);
  engine::AudioSource* source = AudioSourceSound.Get();
  if (source == nullptr || slot >= Sounds.size()) {
    return;
  }
  source->PlayOneShot(Sounds[slot], volume);
}
