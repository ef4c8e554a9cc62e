#pragma once

namespace Game {

// The expert switch of the settings screen, off until the player turns it on: outlawed items
// are drawn in the permitted look in the X-ray, so the board must be read, and the records of
// expert play are kept apart. A level is played in the state the switch had when it started.
class ExpertMode {
 public:
  static bool IsOn();
  // Flips the stored switch and writes it at once.
  static void Toggle();
};

}  // namespace Game
