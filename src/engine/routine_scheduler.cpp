/*
 * Keeps started coroutines in a list beside their owners' handles and resumes a routine once the
 * wait recorded in its promise comes due. Starting, stopping and resuming can nest, since a
 * running routine may start or stop others. An entry that ends therefore only loses its handle at
 * first; the outermost level, counted by _passDepth, erases it, so the indices held by outer loops
 * stay valid. References into the list do not survive a resume, because a start may grow it.
 */
#include "engine/routine_scheduler.hpp"

#include <algorithm>
#include <exception>

#include "engine/component.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {

RoutineScheduler::RoutineScheduler(Engine& engine) : _engine(engine) {
  _entries.reserve(256);
}

RoutineScheduler::~RoutineScheduler() {
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].handle) {
      End(_entries[i]);
    }
  }
}

void RoutineScheduler::End(Entry& entry) {
  // Cleared first: a destructor in the frame may start or stop routines.
  Routine::Handle handle = entry.handle;
  entry.handle = nullptr;
  handle.destroy();
}

void RoutineScheduler::Start(Component& owner, std::string name, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) {
    return;
  }
  if (!owner.IsAlive()) {
    // Release took the frame away from the Routine object, so it has to be freed here.
    handle.destroy();
    return;
  }
  handle.promise().name = std::move(name);
  _entries.push_back({handle, owner.GetHandle()});
  // The entry is listed before its first run, so the routine can already be found or stopped by
  // name while it executes.
  Resume(_entries.size() - 1);
}

void RoutineScheduler::Resume(size_t index) {
  ++_passDepth;
  Routine::Handle handle = _entries[index].handle;
  Routine::promise_type& promise = handle.promise();
  // With kind None the routine is never due; the next co_await writes the new wait.
  promise.wait = {};
  promise.running = true;
  handle.resume();
  promise.running = false;
  // The resume may have grown the list; look the entry up again.
  Entry& entry = _entries[index];
  // A finished routine stays suspended at its final point, so its frame still exists and End must
  // destroy it.
  if (handle.done() || promise.stopRequested || Object::Resolve(entry.owner) == nullptr) {
    End(entry);
  }
  if (--_passDepth == 0) {
    std::erase_if(_entries, [](const Entry& e) { return !e.handle; });
  }
}

template <class Match>
void RoutineScheduler::StopWhere(Match&& match) {
  // Raised so that a start or stop made by a destructor in an ended frame does not erase entries
  // under this loop.
  ++_passDepth;
  for (size_t i = 0; i < _entries.size(); ++i) {
    Entry& entry = _entries[i];
    if (!entry.handle || !match(entry)) {
      continue;
    }
    if (entry.handle.promise().running) {
      // Still on the call stack: it ends when it next suspends.
      entry.handle.promise().stopRequested = true;
    } else {
      End(entry);
    }
  }
  if (--_passDepth == 0) {
    std::erase_if(_entries, [](const Entry& e) { return !e.handle; });
  }
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name) {
  const Handle id = owner.GetHandle();
  StopWhere([&](const Entry& e) { return e.owner == id && e.handle.promise().name == name; });
}

void RoutineScheduler::StopAll(const Component& owner) {
  const Handle id = owner.GetHandle();
  StopWhere([&](const Entry& e) { return e.owner == id; });
}

void RoutineScheduler::OnComponentDestroyed(const Component& owner) {
  StopAll(owner);
}

// A routine asked to stop but still on the call stack already counts as ended, and so does one
// whose owner is gone.
bool RoutineScheduler::IsRunning(const Component& owner, std::string_view name) const {
  const Handle id = owner.GetHandle();
  return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
    return e.handle && e.owner == id && !e.handle.promise().stopRequested &&
           e.handle.promise().name == name && Object::Resolve(e.owner) != nullptr;
  });
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) {
    return e.handle && !e.handle.promise().stopRequested && Object::Resolve(e.owner) != nullptr;
  }));
}

int64_t RoutineScheduler::EndOfFrameTarget() const {
  const int64_t frame = _engine.GetTime().frameCount;
  // In frame 10, with the last pass begun in frame 9, the target is 10; once the pass of frame 10
  // has begun, it is 11.
  return _endOfFramePassFrame >= frame ? frame + 1 : frame;
}

bool RoutineScheduler::IsDue(const RoutineWait& wait, bool endOfFrame) const {
  const TimeState& time = _engine.GetTime();
  // The frame is a lower bound even when the time has come. Half a second awaited in frame 10 at
  // time 2.0 stores frame 11 and until 2.5: it resumes in the first frame pass, from frame 11 on,
  // whose time is at least 2.5.
  if (time.frameCount < wait.frame) {
    return false;
  }
  switch (wait.kind) {
    case RoutineWaitKind::EndOfFrame:
      return endOfFrame;
    case RoutineWaitKind::NextFrame:
      return !endOfFrame;
    case RoutineWaitKind::ScaledTime:
      return !endOfFrame && time.time >= wait.until;
    case RoutineWaitKind::RealTime:
      return !endOfFrame && time.realtimeSinceStartup >= wait.until;
    case RoutineWaitKind::Condition:
      return !endOfFrame && wait.condition(wait.conditionTarget);
    case RoutineWaitKind::None:
      return false;
  }
  return false;
}

void RoutineScheduler::Pass(bool endOfFrame) {
  if (endOfFrame) {
    // Noted before any routine runs, so a wait for the end of the frame made during this pass goes
    // to the next frame.
    _endOfFramePassFrame = _engine.GetTime().frameCount;
  }
  ++_passDepth;
  // Routines started during the pass wait at least for the next one.
  const size_t count = _entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = _entries[i];
    if (!entry.handle) {
      continue;
    }
    if (Object::Resolve(entry.owner) == nullptr) {
      End(entry);
      continue;
    }
    // Copied, because a condition that starts a routine may grow the list and leave entry
    // dangling.
    const Routine::Handle handle = entry.handle;
    bool due = false;
    try {
      // A condition runs outside the coroutine here, so what it throws does not reach
      // unhandled_exception.
      due = IsDue(handle.promise().wait, endOfFrame);
    } catch (const std::exception& e) {
      Log::Error("routine \"" + handle.promise().name + "\" failed: " + e.what());
      End(_entries[i]);
      continue;
    }
    // The condition may have started or stopped routines.
    if (due && _entries[i].handle == handle) {
      Resume(i);
    }
  }
  if (--_passDepth == 0) {
    std::erase_if(_entries, [](const Entry& e) { return !e.handle; });
  }
}

void RoutineScheduler::RunFrameWaits() {
  Pass(false);
}
void RoutineScheduler::RunEndOfFrameWaits() {
  Pass(true);
}

namespace {
RoutineScheduler& Current() {
  return Engine::Current().GetRoutines();
}
}  // namespace

void Routines::Start(Component& owner, std::string name, Routine routine) {
  Current().Start(owner, std::move(name), std::move(routine));
}
void Routines::Stop(const Component& owner, std::string_view name) {
  Current().Stop(owner, name);
}
void Routines::StopAll(const Component& owner) {
  Current().StopAll(owner);
}
bool Routines::IsRunning(const Component& owner, std::string_view name) {
  return Current().IsRunning(owner, name);
}

}  // namespace engine
