#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/coroutine.hpp"

namespace engine {

enum class RoutineWaitKind : uint8_t {
  None,
  NextFrame,
  ScaledTime,
  RealTime,
  EndOfFrame,
  Condition
};

// What a suspended routine waits for; written by the wait it awaits, read by the scheduler.
struct RoutineWait {
  RoutineWaitKind kind = RoutineWaitKind::None;
  int64_t frame = 0;  // first frame in which it may resume
  double until = 0.0;
  bool (*condition)(const void*) = nullptr;
  const void* conditionTarget = nullptr;
};

// A resumable routine: a coroutine returning Routine, handed to Routines::Start on a component.
// It runs at once up to its first wait and goes on in later frames:
//
//   engine::Routine Blink() {
//     for (;;) {
//       co_await engine::WaitForSeconds{0.5f};
//       ...
//     }
//   }
//
// Only the waits below can be awaited. g++ 12 frees twice when a capturing lambda is made in the
// same expression as a co_await, so a condition is declared in a statement of its own (WaitUntil
// takes no temporary).
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    template <class Wait>
    requires std::remove_cvref_t<Wait>::kIsRoutineWait Wait && await_transform(Wait&& wait) {
      return std::forward<Wait>(wait);
    }

    RoutineWait wait;
    std::string name;
    bool running = false;
    bool stopRequested = false;
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      _handle = std::exchange(other._handle, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Gives up ownership of the coroutine (to the scheduler).
  Handle Release() { return std::exchange(_handle, nullptr); }

 private:
  explicit Routine(Handle handle) : _handle(handle) {}
  void Reset() {
    if (_handle) {
      _handle.destroy();
      _handle = nullptr;
    }
  }
  Handle _handle;
};

namespace detail {
int64_t RoutineFrameCount();
int64_t RoutineEndOfFrameTarget();
double RoutineScaledNow();
double RoutineRealNow();
}  // namespace detail

// Resumes in the next frame, after the per-frame hooks.
struct NextFrame {
  static constexpr bool kIsRoutineWait = true;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const {
    handle.promise().wait = {RoutineWaitKind::NextFrame, detail::RoutineFrameCount() + 1};
  }
  void await_resume() const noexcept {}
};

// Resumes once this many seconds of scaled time have passed (never while the time scale is 0).
struct WaitForSeconds {
  static constexpr bool kIsRoutineWait = true;
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const {
    handle.promise().wait = {RoutineWaitKind::ScaledTime, detail::RoutineFrameCount() + 1,
                             detail::RoutineScaledNow() + static_cast<double>(seconds)};
  }
  void await_resume() const noexcept {}
};

// Resumes once this many seconds of real time have passed, whatever the time scale.
struct WaitForSecondsRealtime {
  static constexpr bool kIsRoutineWait = true;
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const {
    handle.promise().wait = {RoutineWaitKind::RealTime, detail::RoutineFrameCount() + 1,
                             detail::RoutineRealNow() + static_cast<double>(seconds)};
  }
  void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after the late per-frame hooks and drawing (at the end of the
// next frame when awaited there).
struct WaitForEndOfFrame {
  static constexpr bool kIsRoutineWait = true;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const {
    handle.promise().wait = {RoutineWaitKind::EndOfFrame, detail::RoutineEndOfFrameTarget()};
  }
  void await_resume() const noexcept {}
};

// Goes on at once when the condition holds, otherwise checks it once per frame, after the
// per-frame hooks. The condition is kept by reference: declare it as a local of the routine.
template <class Condition>
class WaitUntil {
 public:
  static constexpr bool kIsRoutineWait = true;
  explicit WaitUntil(const Condition& condition) : _condition(&condition) {}
  WaitUntil(Condition&&) = delete;

  bool await_ready() const { return static_cast<bool>((*_condition)()); }
  void await_suspend(Routine::Handle handle) const {
    RoutineWait& wait = handle.promise().wait;
    wait = {RoutineWaitKind::Condition, detail::RoutineFrameCount() + 1};
    wait.condition = [](const void* target) {
      return static_cast<bool>((*static_cast<const Condition*>(target))());
    };
    wait.conditionTarget = _condition;
  }
  void await_resume() const noexcept {}

 private:
  const Condition* _condition;
};

}  // namespace engine
