#pragma once

#include "engine/engine.hpp"

namespace headless {

// A backend without a window: every frame advances time by a fixed step and nothing is drawn.
class HeadlessBackend {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  explicit HeadlessBackend(engine::Engine& engine) : _engine(engine) {}

  // The frame that the next RunFrame steps; write its input before calling RunFrame.
  int64_t NextFrame() const { return _engine.GetTime().frameCount + 1; }
  engine::InputState& Input() { return _engine.GetInput(); }
  void RunFrame() { _engine.Step(kFrameTime); }

 private:
  engine::Engine& _engine;
};

}  // namespace headless
