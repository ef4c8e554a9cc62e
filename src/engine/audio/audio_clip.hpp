#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: mono 16-bit samples at a sample rate. The output keeps its own copy in the
// form the device wants, so a clip is never read while it plays.
class AudioClip {
 public:
  AudioClip(std::string name, int32_t sampleRate, std::vector<int16_t> samples)
      : _name(std::move(name)), _sampleRate(sampleRate), _samples(std::move(samples)) {}
  // The samples are made by make when they are first read (on whichever thread reads first): a
  // clip made in code costs nothing until something plays it.
  AudioClip(std::string name, int32_t sampleRate, std::function<std::vector<int16_t>()> make)
      : _name(std::move(name)), _sampleRate(sampleRate), _make(std::move(make)) {}
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return _name; }
  int32_t SampleRate() const { return _sampleRate; }
  const std::vector<int16_t>& Samples() const;
  // Seconds.
  float Length() const {
    return _sampleRate > 0 ? static_cast<float>(Samples().size()) / static_cast<float>(_sampleRate)
                           : 0.0f;
  }

 private:
  std::string _name;
  int32_t _sampleRate;
  mutable std::once_flag _made;
  mutable std::vector<int16_t> _samples;
  mutable std::function<std::vector<int16_t>()> _make;
};

}  // namespace engine
