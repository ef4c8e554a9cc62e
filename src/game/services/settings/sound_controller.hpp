#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ref.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/services/settings/sounds_list.hpp"

// Plays the interface sounds while sound is switched on.
class SoundController : public MonoSingleton<SoundController> {
 public:
  using MonoSingleton::MonoSingleton;

  engine::Ref<engine::AudioSource> AudioSourceSound;
  // Indexed by SoundsList; an empty or missing slot plays nothing.
  std::vector<std::shared_ptr<const engine::AudioClip>> Sounds;

  void PlaySound(SoundsList sound, float volume);
};
