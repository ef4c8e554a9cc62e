#pragma once

#include "engine/input_state.hpp"

namespace engine {

class Engine;

// The player's pause, the one place that decides what pauses the game and what brings it back,
// for every backend and for the interface's pause button.
//
// Paused: the time scale is 0 (the level clock, the belt, tweens and routines on scaled time
// stand still; unscaled time goes on) and the components have heard the app-pause hook with
// true. Losing focus, being minimised or hidden, Escape or a pause button pause; only the
// player resumes: a press of the pointer or a finger, Escape or Space. Focus coming back does
// not resume by itself.
class PlayerPause {
 public:
  explicit PlayerPause(Engine& engine) : _engine(engine) {}

  // Both do nothing when the game already is in that state.
  void Pause();
  void Resume();
  bool IsPaused() const { return _paused; }

  // For backends, as the player's input arrives and before it is written into the input state.
  // Each returns true when the input was used for the pause and must not reach the game.
  // A press of the pointer or of a finger: resumes a paused game.
  bool TakePress();
  // A key going down (not a held key's repeat): Escape pauses; Escape or Space resume.
  bool TakeKey(KeyCode key);

 private:
  Engine& _engine;
  float _scaleBefore = 1.0f;
  bool _paused = false;
};

}  // namespace engine
