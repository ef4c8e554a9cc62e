#pragma once

#include <cstdint>

// What the player did on the screen or with the arrow keys.
enum class ControlAction : int32_t {
  upSwipe = 0,
  downSwipe = 1,
  rightSwipe = 2,
  leftSwipe = 3,
  tap = 4,
};
