/*
 * Holds four timing and speed values with their defaults.
 */
#pragma once

namespace Game {

struct TruckSettings {
  float UnloadingTime = 3.0f;
  float UnloadingDelay = 0.5f;
  float IntervalTime = 10.0f;
  float AnimationSpeed = 0.8f;
};

}  // namespace Game
