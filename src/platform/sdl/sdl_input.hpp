#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/first_finger_tracker.hpp"
#include "engine/input_state.hpp"

union SDL_Event;

namespace sdl {

// What an SDL event means for the app, beyond the input it writes.
enum class WindowSignal { None, Quit, FocusLost, Hidden, Shown, Resized };

// Turns SDL events into the engine's input state. Mouse button 1 and the first finger down are
// both the primary pointer (engine::FirstFingerTracker); positions become drawable pixels with
// the origin at the bottom left. SDL's mouse echo of a finger is left out.
class SdlInput {
 public:
  // windowSize and drawableSize convert mouse coordinates on high-DPI screens.
  WindowSignal Process(const SDL_Event& event, engine::InputState& input, glm::ivec2 windowSize,
                       glm::ivec2 drawableSize);
  // The engine's key for an SDL key, if the game knows it.
  static std::optional<engine::KeyCode> KeyOf(int32_t key);

 private:
  engine::FirstFingerTracker _pointer;
};

}  // namespace sdl
