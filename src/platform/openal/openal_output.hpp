#pragma once

#include <AL/alc.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_output.hpp"

namespace openal {

// The engine's audio output through OpenAL: OpenAL Soft on the desktop, the browser's OpenAL
// (over Web Audio) in the web build. Knows nothing of windows or SDL.
//
// Implemented: one-shot clips (mono 16-bit) at a volume, up to kVoices at once; a new clip takes
// the voice that started longest ago when all are busy. Each clip is copied to the device once,
// when it is prepared or first plays, and kept until the output closes.
// Not implemented: positions and listeners (every clip plays in the middle), looping, pitch,
// streaming, device changes while running.
class OpenAlOutput : public engine::AudioOutput {
 public:
  static constexpr int kVoices = 8;

  // Opens the default output device; nothing, and the reason in error, when there is none.
  static std::unique_ptr<OpenAlOutput> Open(std::string& error);
  ~OpenAlOutput() override;
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  void PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip, float volume) override;
  // Hands the clip to the device now, so its first play costs no more than any other.
  void Prepare(const std::shared_ptr<const engine::AudioClip>& clip);
  // Blocks until no voice plays or seconds of real time have passed, so a last click is heard
  // before the device closes. Desktop only: a browser page cannot block.
  void Drain(float seconds);
  bool IsPlaying() const;

 private:
  OpenAlOutput(ALCdevice* device, ALCcontext* context);
  unsigned BufferOf(const std::shared_ptr<const engine::AudioClip>& clip);

  ALCdevice* _device;
  ALCcontext* _context;
  std::array<unsigned, kVoices> _voices{};
  size_t _nextVoice = 0;
  std::vector<std::pair<std::shared_ptr<const engine::AudioClip>, unsigned>> _buffers;
};

}  // namespace openal
