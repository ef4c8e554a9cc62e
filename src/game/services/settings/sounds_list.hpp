#pragma once

#include <cstdint>

// The slot of a clip in the sound controller's Sounds. Slot 2 is not used by the game. The
// slots from CaseArrived on are the sounds of a level's events (see game/extras/).
enum class SoundsList : int32_t {
  Button = 0,
  Unavail = 1,
  Money = 3,
  CaseArrived = 4,
  Countdown = 5,
  LevelEnd = 6,
};
