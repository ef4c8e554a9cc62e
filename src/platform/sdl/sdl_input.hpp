#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/input_state.hpp"

union SDL_Event;

namespace sdl {

// What an SDL event means for the app, beyond the input it writes.
enum class WindowSignal { None, Quit, FocusLost, Hidden, Shown, Resized };

// Turns SDL events into the engine's input state. Mouse button 1 and the first finger down are
// both the primary pointer; positions become drawable pixels with the origin at the bottom left.
class SdlInput {
 public:
  // windowSize and drawableSize convert mouse coordinates on high-DPI screens.
  WindowSignal Process(const SDL_Event& event, engine::InputState& input, glm::ivec2 windowSize,
                       glm::ivec2 drawableSize);
  // The engine's key for an SDL key, if the game knows it.
  static std::optional<engine::KeyCode> KeyOf(int32_t key);

 private:
  std::optional<int64_t> _primaryFinger;
  bool _mouseDown = false;
};

}  // namespace sdl
