/*
 * Keeps named calls in one list and runs the due ones when the engine's Routines phase calls
 * RunDue. Cancelling a call or finishing a single one only clears its live flag; Compact erases
 * such entries, but not during a pass, which walks the list by index. Owners are stored as handles
 * and resolved before each call, so an entry does not keep its component alive. The static
 * DelayedCalls functions forward to the scheduler of the current engine.
 */
#include "engine/delayed_call_scheduler.hpp"

#include <algorithm>
#include <exception>

#include "engine/component.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {

DelayedCallScheduler::DelayedCallScheduler(Engine& engine) : _engine(engine) {
  _entries.reserve(128);
}

void DelayedCallScheduler::Add(Component& owner, std::string name, Delegate<> call, float delay,
                               float rate, bool repeating) {
  // A dead owner or an empty delegate is dropped without a message.
  if (!owner.IsAlive() || !call) {
    return;
  }
  const TimeState& time = _engine.GetTime();
  Entry entry;
  entry.owner = owner.GetHandle();
  entry.name = std::move(name);
  entry.call = std::move(call);
  // A negative delay counts as 0, which makes the call due at once.
  entry.due = time.time + static_cast<double>(std::max(delay, 0.0f));
  entry.rate = std::max(rate, 0.0f);
  // Asked for during this frame's pass, or before the next frame: the next pass is the earliest.
  entry.askedInFrame = _running ? time.frameCount : time.frameCount - 1;
  entry.repeating = repeating;
  _entries.push_back(std::move(entry));
}

void DelayedCallScheduler::Invoke(Component& owner, std::string name, Delegate<> call,
                                  float delay) {
  Add(owner, std::move(name), std::move(call), delay, 0.0f, false);
}

void DelayedCallScheduler::InvokeRepeating(Component& owner, std::string name, Delegate<> call,
                                           float delay, float rate) {
  Add(owner, std::move(name), std::move(call), delay, rate, true);
}

// Ends every call of this owner under the name, since Add accepts duplicates. During a pass,
// entries not yet reached are then skipped.
void DelayedCallScheduler::Cancel(const Component& owner, std::string_view name) {
  const Handle id = owner.GetHandle();
  for (Entry& entry : _entries) {
    if (entry.owner == id && entry.name == name) {
      entry.live = false;
    }
  }
  Compact();
}

void DelayedCallScheduler::CancelAll(const Component& owner) {
  const Handle id = owner.GetHandle();
  for (Entry& entry : _entries) {
    if (entry.owner == id) {
      entry.live = false;
    }
  }
  Compact();
}

// The handle is resolved as well, because entries of a destroyed owner can stay listed until its
// destroy hooks or the next pass.
bool DelayedCallScheduler::IsInvoking(const Component& owner, std::string_view name) const {
  const Handle id = owner.GetHandle();
  return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
    return e.live && e.owner == id && e.name == name && Object::Resolve(id) != nullptr;
  });
}

bool DelayedCallScheduler::IsInvoking(const Component& owner) const {
  const Handle id = owner.GetHandle();
  return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
    return e.live && e.owner == id && Object::Resolve(id) != nullptr;
  });
}

void DelayedCallScheduler::Compact() {
  if (!_running) {
    std::erase_if(_entries, [](const Entry& e) { return !e.live; });
  }
}

void DelayedCallScheduler::RunDue() {
  const TimeState& time = _engine.GetTime();
  _running = true;
  // Calls added during the pass land beyond count and are not visited.
  const size_t count = _entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = _entries[i];
    if (!entry.live) {
      continue;
    }
    if (Object::Resolve(entry.owner) == nullptr) {
      entry.live = false;
      continue;
    }
    // A call added in Update of frame 10 carries 9 and may run in that frame's pass; one added
    // during the pass carries 10 and waits for frame 11.
    if (entry.askedInFrame >= time.frameCount || time.time < entry.due) {
      continue;
    }
    if (entry.repeating) {
      // With rate 0.5 and due 1.0, a pass at 1.1 sets 1.5, keeping the rhythm. At 1.8, 1.5 is
      // already past, so due becomes 2.3.
      entry.due += static_cast<double>(entry.rate);
      if (entry.due <= time.time) {
        entry.due = time.time + static_cast<double>(entry.rate);
      }
      entry.askedInFrame = time.frameCount;
    } else {
      // Cleared before the call, so the callee sees itself as no longer pending and can ask for
      // the same name again.
      entry.live = false;
    }
    // A copy: the call may ask for more calls and move the list.
    const Delegate<> call = entry.call;
    try {
      call();
    } catch (const std::exception& e) {
      // Indexed afresh, because the call may have grown the vector and left the entry reference
      // dangling.
      Log::Error("delayed call \"" + _entries[i].name + "\" failed: " + e.what());
    }
  }
  // Must come before Compact, which erases nothing while a pass is running.
  _running = false;
  Compact();
}

namespace {
DelayedCallScheduler& Current() {
  return Engine::Current().GetDelayedCalls();
}
}  // namespace

void DelayedCalls::Invoke(Component& owner, std::string name, Delegate<> call, float delay) {
  Current().Invoke(owner, std::move(name), std::move(call), delay);
}
void DelayedCalls::InvokeRepeating(Component& owner, std::string name, Delegate<> call, float delay,
                                   float rate) {
  Current().InvokeRepeating(owner, std::move(name), std::move(call), delay, rate);
}
void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
  Current().Cancel(owner, name);
}
void DelayedCalls::CancelAll(const Component& owner) {
  Current().CancelAll(owner);
}
bool DelayedCalls::IsInvoking(const Component& owner, std::string_view name) {
  return Current().IsInvoking(owner, name);
}
bool DelayedCalls::IsInvoking(const Component& owner) {
  return Current().IsInvoking(owner);
}

}  // namespace engine
