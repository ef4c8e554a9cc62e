#include "content/audio/interface_sounds.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace content {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// A sine tone whose pitch glides from one frequency to another under an envelope of a few
// milliseconds' attack and an exponential decay.
struct Tone {
  float startHz;
  float endHz;
  float attack;  // seconds
  float decay;   // seconds for the level to fall to 1/e
  float level;
};

std::vector<float> Render(float seconds, const std::vector<Tone>& tones, float offsetSeconds = 0) {
  const auto count = static_cast<size_t>(seconds * static_cast<float>(kSoundRate));
  std::vector<float> mix(count, 0.0f);
  const auto offset = static_cast<size_t>(offsetSeconds * static_cast<float>(kSoundRate));
  for (const Tone& tone : tones) {
    float phase = 0.0f;
    for (size_t i = offset; i < count; ++i) {
      const float t = static_cast<float>(i - offset) / static_cast<float>(kSoundRate);
      const float progress = t / seconds;
      const float hz = tone.startHz + (tone.endHz - tone.startHz) * progress;
      phase += kTwoPi * hz / static_cast<float>(kSoundRate);
      const float attack = tone.attack > 0.0f ? std::min(1.0f, t / tone.attack) : 1.0f;
      mix[i] += tone.level * attack * std::exp(-t / tone.decay) * std::sin(phase);
    }
  }
  return mix;
}

std::vector<int16_t> ToSamples(const std::vector<float>& mix) {
  std::vector<int16_t> samples(mix.size());
  // The last milliseconds fade to zero so that no clip ends with a step.
  const size_t fade = std::min<size_t>(mix.size(), kSoundRate / 200);
  for (size_t i = 0; i < mix.size(); ++i) {
    float v = mix[i];
    const size_t left = mix.size() - i;
    if (left < fade) {
      v *= static_cast<float>(left) / static_cast<float>(fade);
    }
    samples[i] = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
  }
  return samples;
}

// Made when something first plays it: no clip sounds before the player's first input, and a
// run without sound never makes one.
std::shared_ptr<const engine::AudioClip> Lazy(const char* name,
                                              std::function<std::vector<int16_t>()> make) {
  return std::make_shared<engine::AudioClip>(name, kSoundRate, std::move(make));
}

}  // namespace

std::shared_ptr<const engine::AudioClip> MakeClick() {
  return Lazy("Button", [] {
    // A short woody tick: a high partial that dies within a few milliseconds over a lower body.
    const std::vector<float> mix = Render(0.06f, {{2600.0f, 1800.0f, 0.0005f, 0.006f, 0.55f},
                                                  {900.0f, 700.0f, 0.001f, 0.015f, 0.35f}});
    return ToSamples(mix);
  });
}

std::shared_ptr<const engine::AudioClip> MakeUnavailable() {
  return Lazy("Unavail", [] {
    // Two low, falling blips.
    std::vector<float> first = Render(
        0.24f, {{220.0f, 180.0f, 0.004f, 0.05f, 0.45f}, {440.0f, 360.0f, 0.004f, 0.04f, 0.15f}});
    const std::vector<float> second = Render(
        0.24f, {{180.0f, 150.0f, 0.004f, 0.05f, 0.45f}, {360.0f, 300.0f, 0.004f, 0.04f, 0.15f}},
        0.11f);
    for (size_t i = 0; i < first.size(); ++i) {
      first[i] += second[i];
    }
    return ToSamples(first);
  });
}

std::shared_ptr<const engine::AudioClip> MakeCoin() {
  return Lazy("Money", [] {
    // A bright two-note chime: a fifth, then the octave, with a bell-like overtone.
    std::vector<float> first = Render(0.45f, {{1318.5f, 1318.5f, 0.002f, 0.06f, 0.35f},
                                              {3955.5f, 3955.5f, 0.001f, 0.02f, 0.08f}});
    const std::vector<float> second = Render(
        0.45f, {{1975.5f, 1975.5f, 0.002f, 0.12f, 0.35f}, {5926.5f, 5926.5f, 0.001f, 0.03f, 0.06f}},
        0.07f);
    for (size_t i = 0; i < first.size(); ++i) {
      first[i] += second[i];
    }
    return ToSamples(first);
  });
}

std::shared_ptr<const engine::AudioClip> MakeArrival() {
  return Lazy("CaseArrived", [] {
    // A soft, low knock with a hint of the scanner's hum: the case has stopped under the screen.
    const std::vector<float> mix = Render(
        0.16f, {{330.0f, 260.0f, 0.002f, 0.035f, 0.5f}, {660.0f, 520.0f, 0.002f, 0.02f, 0.12f}});
    return ToSamples(mix);
  });
}

std::shared_ptr<const engine::AudioClip> MakeCountdown() {
  return Lazy("Countdown", [] {
    // A clock's tick: short and high, unlike every other sound, so it is heard over them.
    const std::vector<float> mix = Render(0.09f, {{1760.0f, 1760.0f, 0.001f, 0.018f, 0.5f},
                                                  {3520.0f, 3520.0f, 0.001f, 0.008f, 0.15f}});
    return ToSamples(mix);
  });
}

std::shared_ptr<const engine::AudioClip> MakeLevelEnd() {
  return Lazy("LevelEnd", [] {
    // Three rising notes of a major chord, the last one held: the level is over.
    const float notes[] = {523.25f, 659.25f, 783.99f};
    std::vector<float> mix(static_cast<size_t>(0.9f * static_cast<float>(kSoundRate)), 0.0f);
    for (int i = 0; i < 3; ++i) {
      const float decay = i == 2 ? 0.3f : 0.09f;
      const std::vector<float> note =
          Render(0.9f,
                 {{notes[i], notes[i], 0.003f, decay, 0.32f},
                  {notes[i] * 2.0f, notes[i] * 2.0f, 0.003f, decay * 0.5f, 0.08f}},
                 0.12f * static_cast<float>(i));
      for (size_t s = 0; s < mix.size(); ++s) {
        mix[s] += note[s];
      }
    }
    return ToSamples(mix);
  });
}

std::vector<std::shared_ptr<const engine::AudioClip>> MakeInterfaceSounds() {
  // The same every time and never changed: made once, shared by every engine of the process.
  static const std::vector<std::shared_ptr<const engine::AudioClip>> sounds{
      MakeClick(),   MakeUnavailable(), nullptr,       MakeCoin(),
      MakeArrival(), MakeCountdown(),   MakeLevelEnd()};
  return sounds;
}

}  // namespace content
