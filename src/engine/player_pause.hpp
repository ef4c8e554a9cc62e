#pragma once

#include "engine/input_state.hpp"

namespace engine {

class Engine;

// The player's pause, the one place that decides what pauses the game and what brings it back,
// for every backend and for the interface's pause button.
//
// Paused: the time scale is 0 (the level clock, the belt, tweens and routines on scaled time
// stand still; unscaled time goes on). The player pauses with Escape or a pause button; that
// pause is the game's alone. The app going to the background (focus lost, minimised, the page
// hidden) pauses too and is also an app pause: the components hear the app-pause hook with
// true, and with false when the player comes back. Only the player resumes: a press of the
// pointer or a finger, Escape or Space. Focus coming back does not resume by itself.
class PlayerPause {
 public:
  explicit PlayerPause(Engine& engine) : _engine(engine) {}

  // The player's pause; nothing when the game is paused already.
  void Pause();
  // The app went to the background: the player's pause, and the app-pause hooks once.
  void PauseApp();
  // Play goes on at the scale it had; after an app pause the app-pause hooks hear false.
  // Nothing when the game is not paused.
  void Resume();
  bool IsPaused() const { return _paused; }
  // The time scale play goes on at: set now, or kept for the resume while paused.
  void SetTimeScale(float scale);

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
  bool _appPaused = false;
};

}  // namespace engine
