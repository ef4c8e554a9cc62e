#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.hpp"
#include "engine/routine.hpp"

namespace engine {

class Component;
class Engine;

// Runs the routines of one engine. Routines waiting for a frame, a time or a condition resume in
// FramePhase::Routines, those waiting for the end of the frame in FramePhase::EndOfFrame. A
// routine belongs to a component and ends, without resuming again, when it is stopped or the
// component is destroyed.
//
// Starting a routine allocates its coroutine frame (and its name, when long); resuming one
// allocates nothing. So routines are started on events, never once per frame.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(Engine& engine);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait. A destroyed owner gets nothing started.
  void Start(Component& owner, std::string name, Routine routine);
  // Every routine of that name on owner.
  void Stop(const Component& owner, std::string_view name);
  void StopAll(const Component& owner);
  bool IsRunning(const Component& owner, std::string_view name) const;
  // Routines that have not ended, of every owner.
  size_t Count() const;

  // The frame whose end-of-frame pass a wait for the end of the frame awaited now belongs to.
  int64_t EndOfFrameTarget() const;

  // The engine's calls.
  void RunFrameWaits();
  void RunEndOfFrameWaits();
  void OnComponentDestroyed(const Component& owner);

 private:
  struct Entry {
    Routine::Handle handle;  // null once ended
    Handle owner;
  };

  void Resume(size_t index);
  void End(Entry& entry);
  template <class Match>
  void StopWhere(Match&& match);
  bool IsDue(const RoutineWait& wait, bool endOfFrame) const;
  void Pass(bool endOfFrame);

  Engine& _engine;
  std::vector<Entry> _entries;
  int _passDepth = 0;
  int64_t _endOfFramePassFrame = 0;  // frame of the last end-of-frame pass begun
};

// Static view of the current engine's routines, for game code.
class Routines {
 public:
  static void Start(Component& owner, std::string name, Routine routine);
  static void Stop(const Component& owner, std::string_view name);
  static void StopAll(const Component& owner);
  static bool IsRunning(const Component& owner, std::string_view name);
};

}  // namespace engine
