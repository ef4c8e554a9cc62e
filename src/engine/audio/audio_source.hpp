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

  // Plays the clip once at volume (0 to 1); a null clip plays nothing.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume = 1.0f);
};

}  // namespace engine
