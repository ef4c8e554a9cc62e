/*
 * Logs an exception that escapes a routine and gives the waits in the header the current engine's
 * frame count and clocks, which they need to stamp when a routine may resume.
 */
#include "engine/routine.hpp"

#include <exception>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/routine_scheduler.hpp"

namespace engine {

// A failing routine ends there; the frame goes on.
void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrows the exception in flight so the handlers below can tell its type.
    throw;
  } catch (const std::exception& e) {
    Log::Error("routine \"" + name + "\" failed: " + e.what());
  } catch (...) {
    Log::Error("routine \"" + name + "\" failed");
  }
}

namespace detail {
int64_t RoutineFrameCount() {
  return Engine::Current().GetTime().frameCount;
}
int64_t RoutineEndOfFrameTarget() {
  return Engine::Current().GetRoutines().EndOfFrameTarget();
}
double RoutineScaledNow() {
  return Engine::Current().GetTime().time;
}
double RoutineRealNow() {
  return Engine::Current().GetTime().realtimeSinceStartup;
}
}  // namespace detail

}  // namespace engine
