#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/engine.hpp"

union SDL_Event;
struct _SDL_GameController;

namespace sdl {

// Game controllers through SDL's game controller interface, as the player's input:
// - d-pad left or right, the left stick flicked left or right, the left or right shoulder
//   button: the Left and Right keys (accept and deny a case);
// - d-pad up and down: the Up and Down keys, which move the interface's focus;
// - the south button: presses the focused button (uikit::FocusNavigator), and is Return
//   besides (which presses START on the start menu); resumes a paused game;
// - Start: pauses and resumes.
// Controllers already there and those that connect later are taken; one that disconnects
// pauses the game. Not implemented: rumble, more than one player, remapping.
class SdlGamepad {
 public:
  SdlGamepad() = default;
  ~SdlGamepad();
  SdlGamepad(const SdlGamepad&) = delete;
  SdlGamepad& operator=(const SdlGamepad&) = delete;

  // True when the event was a controller's (used here, not for anyone else).
  bool Process(const SDL_Event& event, engine::Engine& engine);
  // Return on the keyboard does what the south button does.
  void Submit(engine::Engine& engine, bool down);
  size_t Connected() const { return _controllers.size(); }

 private:
  void Button(engine::Engine& engine, int button, bool down);
  void Stick(engine::Engine& engine, int value);

  std::vector<_SDL_GameController*> _controllers;
  int _stick = 0;  // -1 or 1 while the left stick is flicked left or right
  std::optional<glm::vec2> _pressedAt;
};

}  // namespace sdl
