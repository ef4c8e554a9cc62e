#pragma once

#include <cstdint>

// The slot of a clip in the sound controller's Sounds. Slot 2 is not used by the game.
enum class SoundsList : int32_t {
  Button = 0,
  Unavail = 1,
  Money = 3,
};
