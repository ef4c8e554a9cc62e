/*
 * Runs the maker under call_once, then drops it to release its captures.
 */
#include "engine/audio/audio_clip.hpp"

namespace engine {

const std::vector<int16_t>& AudioClip::Samples() const {
  std::call_once(_made, [this] {
    if (_make) {
      _samples = _make();
      _make = nullptr;
    }
  });
  return _samples;
}

}  // namespace engine
