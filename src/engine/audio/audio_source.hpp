#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/component.hpp"

namespace engine {

// A component that plays clips through the engine's audio output; with no output (headless runs,
// tests) it plays nothing.
class AudioSource : public Component {
 public:
  using Component::Component;

  // The source's own volume (0 to 1), applied to everything it plays.
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  bool Mute() const { return _mute; }
  void SetMute(bool mute) { _mute = mute; }

  // Plays the clip once at volume times the source's volume; a null clip plays nothing.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume = 1.0f);

 private:
  float _volume = 1.0f;
  bool _mute = false;
};

}  // namespace engine
