#include "game/core/primitive_timer.hpp"

#include <utility>

void PrimitiveTimer::FireAfter(float time, engine::Delegate<> action) {
  _action = std::move(action);
  _isActive = true;
  _isLoop = false;
  _time = time;
  _timeout = time;
}

void PrimitiveTimer::FireEach(float time, engine::Delegate<> action) {
  FireAfter(time, std::move(action));
  _isLoop = true;
}

void PrimitiveTimer::Update(float dTime) {
  if (!_isActive) {
    return;
  }
  _timeout -= dTime;
  // Written so that a value that is not a number also returns: such a timer never fires.
  if (!(_timeout <= 0.0f)) {
    return;
  }
  if (_isLoop) {
    _timeout = _time;
  } else {
    _isActive = false;
  }
  // The state is settled before the call, so the callback may arm this timer again.
  if (_action) {
    _action();
  }
}

void PrimitiveFramer::FireAfter(int32_t frames, engine::Delegate<> action) {
  _action = std::move(action);
  _isActive = true;
  _isLoop = false;
  _frames = frames;
  _timeout = frames;
}

void PrimitiveFramer::FireEach(int32_t frames, engine::Delegate<> action) {
  FireAfter(frames, std::move(action));
  _isLoop = true;
}

void PrimitiveFramer::Update(float /*dTime*/) {
  if (!_isActive) {
    return;
  }
  _timeout -= 1;
  if (_timeout > 0) {
    return;
  }
  if (_isLoop) {
    _timeout = _frames;
  } else {
    _isActive = false;
  }
  if (_action) {
    _action();
  }
}
