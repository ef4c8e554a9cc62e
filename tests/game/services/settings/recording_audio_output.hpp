#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.hpp"

namespace testing_support {

// An audio output that writes down what it was asked to play.
class RecordingAudioOutput : public engine::AudioOutput {
 public:
  struct Played {
    std::string clip;
    float volume;
  };
  void PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip, float volume) override {
    played.push_back({clip->Name(), volume});
  }
  std::vector<Played> played;
};

}  // namespace testing_support
