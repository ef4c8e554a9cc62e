#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace content {

inline constexpr int32_t kSoundRate = 44100;

// The interface sounds, made in code (no recordings ship with the game), in the slots of
// SoundsList: 0 the button click, 1 the "not available" buzz, 2 empty, 3 the coin chime. Every
// call answers the same clips, made on the first.
std::vector<std::shared_ptr<const engine::AudioClip>> MakeInterfaceSounds();

// One by one, for tests that look for a clip's samples.
std::shared_ptr<const engine::AudioClip> MakeClick();
std::shared_ptr<const engine::AudioClip> MakeUnavailable();
std::shared_ptr<const engine::AudioClip> MakeCoin();

}  // namespace content
