/*
 * Passes one-shot clips to the current engine's audio output, dropping the request when the clip
 * is null, the source is not running or no output is set.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/audio/audio_output.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"

namespace engine {

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) {
  if (!clip || !IsActiveAndEnabled()) {
    return;
  }
  AudioOutput* output = Engine::Current().GetAudioOutput();
  if (output == nullptr) {
    return;
  }
  // NaN reads as silence.
  const float level = std::clamp(volume, 0.0f, 1.0f);
  // clamp returns NaN unchanged, and NaN fails this comparison.
  if (level > 0.0f) {
    output->PlayOneShot(clip, level);
  }
}

}  // namespace engine
