/*
 * Plays short clips through a fixed pool of OpenAL sources. Open makes a context current before
 * the constructor generates the sources, and later AL calls depend on that context. Playing a clip
 * finds or uploads its buffer, picks a source and starts it; the sources, the index where the next
 * search begins and the list of buffers carry over between calls.
 */
#include "platform/openal/openal_output.hpp"

#include <AL/al.h>
#include <AL/alc.h>

#include <chrono>
#include <thread>

namespace openal {

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open(std::string& error) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (device == nullptr) {
    error = "no audio output device could be opened";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  // Two failures meet here: no context at all, or one that cannot be made current. Only the second
  // leaves a context to destroy, and that must happen before its device closes.
  if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
    if (context != nullptr) {
      alcDestroyContext(context);
    }
    alcCloseDevice(device);
    error = "the audio device opened but gave no playback context";
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not reach it.
  return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(device, context));
}

OpenAlOutput::OpenAlOutput(ALCdevice* device, ALCcontext* context)
    : _device(device), _context(context) {
  alGenSources(kVoices, _voices.data());
  for (ALuint voice : _voices) {
    // Interface sounds: not placed in the world, no distance fall-off.
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(voice, AL_ROLLOFF_FACTOR, 0.0f);
  }
  _buffers.reserve(16);
}

OpenAlOutput::~OpenAlOutput() {
  alSourceStopv(kVoices, _voices.data());
  // OpenAL refuses to delete a buffer that is still attached to a source, so each voice lets go of
  // its buffer first.
  for (ALuint voice : _voices) {
    alSourcei(voice, AL_BUFFER, 0);
  }
  alDeleteSources(kVoices, _voices.data());
  for (auto& [clip, buffer] : _buffers) {
    alDeleteBuffers(1, &buffer);
  }
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(_context);
  alcCloseDevice(_device);
}

// Clips are matched by object and not by content: two clips with equal samples get two buffers.
// The list shares ownership of each clip, so its address cannot pass to a different clip while the
// entry stands. Returns 0 when the upload fails; nothing is stored then, and the next call tries
// again.
unsigned OpenAlOutput::BufferOf(const std::shared_ptr<const engine::AudioClip>& clip) {
  for (const auto& [known, buffer] : _buffers) {
    if (known == clip) {
      return buffer;
    }
  }
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  const auto& samples = clip->Samples();
  // The size is in bytes: 22050 mono samples are 44100.
  alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->SampleRate());
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  _buffers.emplace_back(clip, buffer);
  return buffer;
}

void OpenAlOutput::Prepare(const std::shared_ptr<const engine::AudioClip>& clip) {
  if (clip && !clip->Samples().empty() && clip->SampleRate() > 0) {
    BufferOf(clip);
  }
}

void OpenAlOutput::PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip, float volume) {
  if (!clip || clip->Samples().empty() || clip->SampleRate() <= 0) {
    return;
  }
  const ALuint buffer = BufferOf(clip);
  if (buffer == 0) {
    return;
  }
  // A free voice, else the one that started longest ago.
  ALuint voice = _voices[_nextVoice];
  // The search starts at _nextVoice and wraps: from 6 it looks at 6, 7, 0 and so on up to 5. If
  // all are playing, voice keeps the one at _nextVoice.
  for (size_t i = 0; i < _voices.size(); ++i) {
    const size_t index = (_nextVoice + i) % _voices.size();
    ALint state = AL_STOPPED;
    alGetSourcei(_voices[index], AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) {
      voice = _voices[index];
      _nextVoice = index;
      break;
    }
  }
  // Moves on after a takeover too, so clips arriving while all voices are busy cut off different
  // ones in turn.
  _nextVoice = (_nextVoice + 1) % _voices.size();
  // A source accepts a new buffer only while it is not playing or paused.
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(voice, AL_GAIN, volume);
  alSourcePlay(voice);
}

bool OpenAlOutput::IsPlaying() const {
  for (ALuint voice : _voices) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) {
      return true;
    }
  }
  return false;
}

// Polls every 5 ms against a steady clock, so changes to the system time do not matter. Zero or
// negative seconds return at once.
void OpenAlOutput::Drain(float seconds) {
  const auto until = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<float>(seconds));
  while (IsPlaying() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace openal
