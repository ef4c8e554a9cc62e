/*
 * Holds the clock values of an engine as plain data, with static functions through which game code
 * reads some of them and sets the time scale, the target frame rate and the vsync count.
 */
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  double realtimeSinceStartup = 0.0;
  // Fifty of these steps make one second.
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  int64_t frameCount = 0;
  int targetFrameRate = -1;
  int vSyncCount = 1;
};

// Static view of the current engine's clock, for game code.
class Time {
 public:
  static float DeltaTime();
  static void SetTimeScale(float scale);
  static double Now();
  static int64_t FrameCount();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static int VSyncCount();
  static void SetVSyncCount(int count);
};

}  // namespace engine
