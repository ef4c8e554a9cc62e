/*
 * Passes each call on to the TimeState of the current engine, so the values belong to that engine
 * and not to this class.
 */
#include "engine/time.hpp"

#include "engine/engine.hpp"

namespace engine {
namespace {
TimeState& State() {
  return Engine::Current().GetTime();
}
}  // namespace

float Time::DeltaTime() {
  return State().deltaTime;
}
void Time::SetTimeScale(float scale) {
  // A negative scale is stored as 0; the other setters store what they get.
  State().timeScale = scale < 0.0f ? 0.0f : scale;
}
double Time::Now() {
  return State().time;
}
int64_t Time::FrameCount() {
  return State().frameCount;
}
int Time::TargetFrameRate() {
  return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
  State().targetFrameRate = fps;
}
int Time::VSyncCount() {
  return State().vSyncCount;
}
void Time::SetVSyncCount(int count) {
  State().vSyncCount = count;
}

}  // namespace engine
