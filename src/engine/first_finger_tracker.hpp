#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/input_state.hpp"

namespace engine {

// A platform's fingers and mouse as the engine's input, the same for every backend: every finger
// is a touch with its phase; the first finger down, or the left mouse button while no finger
// is, is the primary pointer. The last of the two to go down decides whether the input reads as
// touch (InputState::TouchInput). Positions are pixels from the bottom left; the backend converts.
class FirstFingerTracker {
 public:
  // Each call writes into input, the engine's input state of the coming frame.
  // identifier: the platform's finger identifier, stable while the finger is down (SDL's and the
  // browser's both count from 0).
  void FingerDown(InputState& input, int64_t identifier, glm::vec2 position);
  void FingerMove(InputState& input, int64_t identifier, glm::vec2 position);
  void FingerUp(InputState& input, int64_t identifier, glm::vec2 position);
  // The platform took the finger away (a system gesture, an alert): it ends where it last was.
  void FingerCancel(InputState& input, int64_t identifier);

  void MouseDown(InputState& input, glm::vec2 position);
  void MouseMove(InputState& input, glm::vec2 position);
  void MouseUp(InputState& input, glm::vec2 position);

 private:
  // The engine's finger ids count from 1.
  static int32_t FingerId(int64_t identifier) { return static_cast<int32_t>(identifier) + 1; }

  std::optional<int64_t> _primaryFinger;
  glm::vec2 _primaryLast{0.0f};
  bool _mouseDown = false;
};

}  // namespace engine
