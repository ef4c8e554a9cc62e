#pragma once

#include "engine/input_state.hpp"

namespace engine {

// Static view of the current engine's input, for game code.
class Input {
 public:
  static glm::vec2 PointerPosition();
  static bool PointerDown();
  static bool PointerUp();
  static bool PointerHeld();
  static bool KeyDown(KeyCode key);
  static bool KeyUp(KeyCode key);
  static bool KeyHeld(KeyCode key);
  static int TouchCount();
  static const Touch& GetTouch(int index);
  // The writable state, for backends and tests.
  static InputState& State();
};

// Static view of the current engine's screen facts.
class Screen {
 public:
  static int32_t Width();
  static int32_t Height();
  static ScreenRect SafeArea();
  // Whether anything shows the frames; what only the eye would see may be skipped when not.
  static bool Shown();
};

}  // namespace engine
