#pragma once

#include <cstdint>

#include "engine/event.hpp"

// Delays or repeats one callback by seconds; its owner steps it from its own per-frame step.
class PrimitiveTimer {
 public:
  void FireAfter(float time, engine::Delegate<> action);
  void FireEach(float time, engine::Delegate<> action);
  void Stop() { _isActive = false; }
  void Update(float dTime);
  bool IsActive() const { return _isActive; }

 private:
  engine::Delegate<> _action;
  bool _isActive = false;
  bool _isLoop = false;
  float _time = 0.0f;
  float _timeout = 0.0f;
};

// The same by counted steps; it counts calls of Update, not frames or time.
class PrimitiveFramer {
 public:
  void FireAfter(int32_t frames, engine::Delegate<> action);
  void FireEach(int32_t frames, engine::Delegate<> action);
  void Stop() { _isActive = false; }
  void Update(float dTime);
  bool IsActive() const { return _isActive; }

 private:
  engine::Delegate<> _action;
  bool _isActive = false;
  bool _isLoop = false;
  int32_t _frames = 0;
  int32_t _timeout = 0;
};
