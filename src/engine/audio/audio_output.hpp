#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"

namespace engine {

// What a backend gives the engine to make sound with (see Engine::SetAudioOutput). Calls come
// from the main thread, from audio sources.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts the clip once at volume (0 to 1) and returns at once; clips overlap.
  virtual void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) = 0;
};

}  // namespace engine
