#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/input_state.hpp"

namespace web {

// The page's touches and mouse as the engine's input. Every finger is a touch with its phase;
// the first finger down, or the left mouse button while no finger is, is the primary pointer.
// Positions are drawing-buffer pixels with the origin at the bottom left; the caller converts.
class PointerRouter {
 public:
  explicit PointerRouter(engine::InputState& input) : _input(input) {}

  // identifier is the browser's touch identifier, stable while the finger is down.
  void TouchStart(int64_t identifier, glm::vec2 position);
  void TouchMove(int64_t identifier, glm::vec2 position);
  void TouchEnd(int64_t identifier, glm::vec2 position);
  // The browser took the touch away (a system gesture, an alert): it ends where it last was.
  void TouchCancel(int64_t identifier);

  void MouseDown(glm::vec2 position);
  void MouseMove(glm::vec2 position);
  void MouseUp(glm::vec2 position);

 private:
  // The engine's finger ids count from 1; browsers number touches from 0.
  static int32_t FingerId(int64_t identifier) { return static_cast<int32_t>(identifier) + 1; }

  engine::InputState& _input;
  std::optional<int64_t> _primaryFinger;
  glm::vec2 _primaryLast{0.0f};
  bool _mouseDown = false;
};

}  // namespace web
