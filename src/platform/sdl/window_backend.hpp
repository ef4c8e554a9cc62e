#pragma once

#include <cstdint>

#include "engine/engine.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace sdl {

// The desktop loop: SDL events into the engine's input, one engine step (which draws in its
// draw phase), then the picture is shown, paced to the engine's frame-rate settings.
class WindowBackend {
 public:
  WindowBackend(engine::Engine& engine, SdlWindow& window);

  // One frame. fixedStep > 0 advances time by exactly that much (repeatable runs and
  // screenshots); otherwise by the real time since the last frame. False once the window closed.
  bool RunFrame(float fixedStep);
  // Shows what the step drew (read it before this for a screenshot) and waits out the frame.
  void Present();
  glm::ivec2 DrawableSize() const { return _window.DrawableSize(); }
  bool Closed() const { return _closed; }

 private:
  void PollEvents();
  void Pace();

  engine::Engine& _engine;
  SdlWindow& _window;
  SdlInput _input;
  uint64_t _lastCounter = 0;
  int _swapInterval = -1;
  bool _closed = false;
  bool _paused = false;
};

}  // namespace sdl
