/*
 * Turns controller events into key and pointer presses in the engine's input state, so they arrive
 * there the way keyboard and pointer input does. Process keeps the list of open controllers and
 * passes buttons to Button and the left stick's horizontal axis to Stick; the A button goes on to
 * Submit. The stick's direction and the point of the last focused press are remembered between
 * events, so that a release matches its press.
 */
#include "platform/sdl/sdl_gamepad.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

#include "uikit/focus_navigator.hpp"

namespace sdl {

namespace {

// A flick: past 60 % of the stick's travel; back under 30 % lets go, so a stick resting near
// the edge does not chatter.
constexpr int kFlick = 19660;
constexpr int kRest = 9830;

}  // namespace

// Closing needs SDL still running, so this object must go before the SdlWindow, whose destructor
// calls SDL_Quit.
SdlGamepad::~SdlGamepad() {
  for (SDL_GameController* controller : _controllers) {
    SDL_GameControllerClose(controller);
  }
}

void SdlGamepad::Submit(engine::Engine& engine, bool down) {
  engine::InputState& input = engine.GetInput();
  if (down) {
    // Only the press is swallowed when the pause takes it. The release still comes through below,
    // with no remembered point and just the key to let go.
    if (engine.GetPause().TakePress()) {
      return;
    }
    const auto shown = uikit::FocusNavigator::Of(engine).Shown();
    if (shown) {
      // The point is kept because the focus may have moved or gone by the time the button is let
      // go; the release must land where the press did.
      _pressedAt = shown->Centre();
      uikit::FocusNavigator::Of(engine).PressingFocused();
      input.PressPointer(*_pressedAt);
    }
    input.PressKey(engine::KeyCode::Return);
    return;
  }
  if (_pressedAt) {
    input.ReleasePointer(*_pressedAt);
    _pressedAt.reset();
  }
  input.ReleaseKey(engine::KeyCode::Return);
}

void SdlGamepad::Button(engine::Engine& engine, int button, bool down) {
  engine::InputState& input = engine.GetInput();
  auto key = [&](engine::KeyCode code) {
    if (down) {
      input.PressKey(code);
    } else {
      input.ReleaseKey(code);
    }
  };
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      key(engine::KeyCode::LeftArrow);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      key(engine::KeyCode::RightArrow);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      key(engine::KeyCode::UpArrow);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      key(engine::KeyCode::DownArrow);
      break;
    case SDL_CONTROLLER_BUTTON_A:
      Submit(engine, down);
      break;
    case SDL_CONTROLLER_BUTTON_START:
      // Acts on the press alone, and goes straight to the pause: the input state never sees an
      // Escape from here.
      if (down) {
        engine.GetPause().TakeKey(engine::KeyCode::Escape);
      }
      break;
    default:
      break;
  }
}

// Between the two thresholds the last direction holds: 20000 gives 1, falling to 15000 keeps 1,
// and 9000 gives 0. A jump from 20000 to -20000 releases Right before it presses Left, so the two
// are not held together by the stick.
void SdlGamepad::Stick(engine::Engine& engine, int value) {
  engine::InputState& input = engine.GetInput();
  const int now = value <= -kFlick          ? -1
                  : value >= kFlick         ? 1
                  : std::abs(value) < kRest ? 0
                                            : _stick;
  if (now == _stick) {
    return;
  }
  if (_stick != 0) {
    input.ReleaseKey(_stick < 0 ? engine::KeyCode::LeftArrow : engine::KeyCode::RightArrow);
  }
  if (now != 0) {
    input.PressKey(now < 0 ? engine::KeyCode::LeftArrow : engine::KeyCode::RightArrow);
  }
  _stick = now;
}

bool SdlGamepad::Process(const SDL_Event& event, engine::Engine& engine) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
      if (controller != nullptr &&
          std::find(_controllers.begin(), _controllers.end(), controller) == _controllers.end()) {
        // SDL returns the same pointer for a controller that is already open, so the search above
        // keeps it from being listed twice.
        _controllers.push_back(controller);
      }
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      // Here which is an instance id, while in the added event it is a device index; the two are
      // not interchangeable.
      SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.cdevice.which);
      auto it = std::find(_controllers.begin(), _controllers.end(), controller);
      if (controller != nullptr && it != _controllers.end()) {
        _controllers.erase(it);
        SDL_GameControllerClose(controller);
        // The player lost their controls: the game waits for them.
        engine.GetPause().Pause();
        _stick = 0;
      }
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      Button(engine, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        Stick(engine, event.caxis.value);
      }
      // Movement of the other axes is used up here too, without any effect.
      return true;
    default:
      return false;
  }
}

}  // namespace sdl
