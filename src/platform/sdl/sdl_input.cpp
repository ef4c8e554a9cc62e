/*
 * Handles one SDL event at a time: input is written into the engine's input state, and quit or
 * window changes are returned as a signal for the caller to act on. Positions are first converted
 * to drawable pixels with y pointing up, then given to one pointer tracker that mouse and fingers
 * share. That tracker is the only state kept between events.
 */
#include "platform/sdl/sdl_input.hpp"

#include <SDL2/SDL.h>

namespace sdl {

// Takes SDL key codes, which follow the keyboard layout, and not scancodes. It is static so that
// the pause check can use the same mapping before an event reaches Process.
std::optional<engine::KeyCode> SdlInput::KeyOf(int32_t key) {
  switch (key) {
    case SDLK_LEFT:
      return engine::KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return engine::KeyCode::RightArrow;
    case SDLK_UP:
      return engine::KeyCode::UpArrow;
    case SDLK_DOWN:
      return engine::KeyCode::DownArrow;
    case SDLK_SPACE:
      return engine::KeyCode::Space;
    case SDLK_RETURN:
      return engine::KeyCode::Return;
    case SDLK_ESCAPE:
      return engine::KeyCode::Escape;
    default:
      return std::nullopt;
  }
}

WindowSignal SdlInput::Process(const SDL_Event& event, engine::InputState& input,
                               glm::ivec2 windowSize, glm::ivec2 drawableSize) {
  // A 540 by 960 window with a 1080 by 1920 drawable gives a scale of 2. A window without area
  // falls back to 1 instead of dividing by zero.
  const glm::vec2 scale = windowSize.x > 0 && windowSize.y > 0
                              ? glm::vec2(drawableSize) / glm::vec2(windowSize)
                              : glm::vec2(1.0f);
  // SDL counts mouse positions from the top left in window units. With the scale of 2 above, (100,
  // 200) becomes (200, 1520), since 1920 - 400 = 1520.
  auto mouse = [&](int x, int y) {
    return glm::vec2(static_cast<float>(x) * scale.x,
                     static_cast<float>(drawableSize.y) - static_cast<float>(y) * scale.y);
  };
  // Finger positions come as fractions of the window, so the drawable size alone is enough: (0.25,
  // 0.25) on 1080 by 1920 becomes (270, 1440).
  auto finger = [&](float x, float y) {
    return glm::vec2(x * static_cast<float>(drawableSize.x),
                     (1.0f - y) * static_cast<float>(drawableSize.y));
  };
  switch (event.type) {
    case SDL_QUIT:
      return WindowSignal::Quit;
    case SDL_MOUSEBUTTONDOWN:
      // SDL_TOUCH_MOUSEID marks a mouse event made from a touch. Let through, it would press the
      // pointer a second time for the same finger.
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        _pointer.MouseDown(input, mouse(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        _pointer.MouseUp(input, mouse(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        _pointer.MouseMove(input, mouse(event.motion.x, event.motion.y));
      }
      break;
    case SDL_FINGERDOWN:
      _pointer.FingerDown(input, event.tfinger.fingerId, finger(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      _pointer.FingerMove(input, event.tfinger.fingerId, finger(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      _pointer.FingerUp(input, event.tfinger.fingerId, finger(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_KEYDOWN:
      // A held key sends further key-down events marked as repeats; dropping them leaves one press
      // for each release.
      if (event.key.repeat == 0) {
        if (auto key = KeyOf(event.key.keysym.sym)) {
          input.PressKey(*key);
        }
      }
      break;
    case SDL_KEYUP:
      if (auto key = KeyOf(event.key.keysym.sym)) {
        input.ReleaseKey(*key);
      }
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          return WindowSignal::FocusLost;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          return WindowSignal::Hidden;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          return WindowSignal::Shown;
        // SDL can send both events for one change of size, so the caller's handling of Resized
        // must bear being run twice.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          return WindowSignal::Resized;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return WindowSignal::None;
}

}  // namespace sdl
