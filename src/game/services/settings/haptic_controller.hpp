#pragma once

#include "game/services/settings/haptic_list.hpp"

// Turns a feedback kind into a call of the haptics plugin while haptics are switched on.
class HapticController {
 public:
  static void UseHaptic(HapticList feedback);
};
