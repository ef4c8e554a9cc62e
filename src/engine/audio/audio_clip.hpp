#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: mono 16-bit samples at a sample rate. The output keeps its own copy in the
// form the device wants, so a clip is never read while it plays.
class AudioClip {
 public:
  AudioClip(std::string name, int32_t sampleRate, std::vector<int16_t> samples)
      : _name(std::move(name)), _sampleRate(sampleRate), _samples(std::move(samples)) {}

  const std::string& Name() const { return _name; }
  int32_t SampleRate() const { return _sampleRate; }
  const std::vector<int16_t>& Samples() const { return _samples; }
  // Seconds.
  float Length() const {
    return _sampleRate > 0 ? static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate)
                           : 0.0f;
  }

 private:
  std::string _name;
  int32_t _sampleRate;
  std::vector<int16_t> _samples;
};

}  // namespace engine
