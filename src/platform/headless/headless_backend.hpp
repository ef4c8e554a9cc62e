#pragma once

#include "engine/engine.hpp"

namespace headless {

// A backend without a window: every frame advances time by a fixed step and nothing is drawn.
class HeadlessBackend {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  explicit HeadlessBackend(engine::Engine& engine) : _engine(engine) {
    _engine.SetFramesShown(false);
  }

  // Whoever drives it writes the frame's input into the engine before calling this.
  void RunFrame() { _engine.Step(kFrameTime); }

 private:
  engine::Engine& _engine;
};

}  // namespace headless
