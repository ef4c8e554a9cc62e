#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/event.hpp"

// Delays or repeats one callback; its owner steps it from its own per-frame step. Count is what
// is counted down: seconds (each Update takes the frame's duration off) or steps (each Update
// takes one off, whatever the duration). Arming it again replaces the callback and restarts it.
template <class Count>
class PrimitiveCountdown {
 public:
  void FireAfter(Count period, engine::Delegate<> action) {
    _action = std::move(action);
    _isActive = true;
    _isLoop = false;
    _period = period;
    _timeout = period;
  }
  void FireEach(Count period, engine::Delegate<> action) {
    FireAfter(period, std::move(action));
    _isLoop = true;
  }
  void Stop() { _isActive = false; }
  bool IsActive() const { return _isActive; }

  void Update(float dTime) {
    if (!_isActive) {
      return;
    }
    if constexpr (std::is_floating_point_v<Count>) {
      _timeout -= dTime;
    } else {
      _timeout -= 1;
    }
    // Written so that a value that is not a number also returns: such a timer never fires.
    if (!(_timeout <= 0)) {
      return;
    }
    if (_isLoop) {
      _timeout = _period;
    } else {
      _isActive = false;
    }
    // The state is settled before the call, so the callback may arm this timer again.
    if (_action) {
      _action();
    }
  }

 private:
  engine::Delegate<> _action;
  bool _isActive = false;
  bool _isLoop = false;
  Count _period = 0;   // the time or the number of steps it was armed with
  Count _timeout = 0;  // what is left of it
};

// By seconds.
using PrimitiveTimer = PrimitiveCountdown<float>;
// By counted steps; it counts calls of Update, not frames or time.
using PrimitiveFramer = PrimitiveCountdown<int32_t>;
