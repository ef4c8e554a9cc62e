#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.hpp"
#include "engine/object.hpp"

namespace engine {

class Component;
class Engine;

// Calls made later by name on a component, in scaled time (they wait while the time scale is 0).
// Due calls run in FramePhase::Routines, after the routines, in the order they were asked for;
// none runs in the pass in which it was asked for. A call ends with its component.
class DelayedCallScheduler {
 public:
  explicit DelayedCallScheduler(Engine& engine);

  // Once, delay seconds from now.
  void Invoke(Component& owner, std::string name, Delegate<> call, float delay);
  // First after delay seconds, then every rate seconds. At most one call per frame: a frame longer
  // than rate does not bring a burst of calls, the next one is rate seconds later.
  void InvokeRepeating(Component& owner, std::string name, Delegate<> call, float delay,
                       float rate);
  void Cancel(const Component& owner, std::string_view name);
  void CancelAll(const Component& owner);
  bool IsInvoking(const Component& owner, std::string_view name) const;
  bool IsInvoking(const Component& owner) const;

  // The engine's calls.
  void RunDue();
  void OnComponentDestroyed(const Component& owner) { CancelAll(owner); }

 private:
  struct Entry {
    Handle owner;
    std::string name;
    Delegate<> call;
    double due = 0.0;
    float rate = 0.0f;
    int64_t askedInFrame = 0;
    bool repeating = false;
    bool live = true;
  };

  void Add(Component& owner, std::string name, Delegate<> call, float delay, float rate,
           bool repeating);
  void Compact();

  Engine& _engine;
  std::vector<Entry> _entries;
  bool _running = false;
};

// Static view of the current engine's delayed calls, for game code.
class DelayedCalls {
 public:
  static void Invoke(Component& owner, std::string name, Delegate<> call, float delay);
  static void InvokeRepeating(Component& owner, std::string name, Delegate<> call, float delay,
                              float rate);
  static void Cancel(const Component& owner, std::string_view name);
  static void CancelAll(const Component& owner);
  static bool IsInvoking(const Component& owner, std::string_view name);
  static bool IsInvoking(const Component& owner);
};

}  // namespace engine
