#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace content {

inline constexpr int32_t kSoundRate = 44100;

// The interface sounds, made in code (no recordings ship with the game), in the slots of
// SoundsList: 0 the button click, 1 the "not available" buzz (a wrong answer), 2 empty, 3 the
// coin chime (a right answer), 4 a case arriving in the scanner, 5 the tick of each of a level's
// last seconds, 6 the level's end. Every call answers the same clips, made on the first; each
// clip's samples are made when they are first read.
std::vector<std::shared_ptr<const engine::AudioClip>> MakeInterfaceSounds();

// One by one, for tests that look for a clip's samples.
std::shared_ptr<const engine::AudioClip> MakeClick();
std::shared_ptr<const engine::AudioClip> MakeUnavailable();
std::shared_ptr<const engine::AudioClip> MakeCoin();
std::shared_ptr<const engine::AudioClip> MakeArrival();
std::shared_ptr<const engine::AudioClip> MakeCountdown();
std::shared_ptr<const engine::AudioClip> MakeLevelEnd();

}  // namespace content
