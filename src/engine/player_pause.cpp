/*
 * Freezes play by saving the engine's time scale and setting it to 0, and puts the saved scale
 * back on resume.
 */
#include "engine/player_pause.hpp"

#include "engine/engine.hpp"

namespace engine {

void PlayerPause::Pause() {
  // A second pause would save the 0 already in force, and Resume would then leave the game frozen.
  if (_paused) {
    return;
  }
  _paused = true;
  TimeState& time = _engine.GetTime();
  _scaleBefore = time.timeScale;
  time.timeScale = 0.0f;
}

void PlayerPause::PauseApp() {
  // Over a player's pause this changes nothing, yet the engine is still told of the app pause.
  Pause();
  if (!_appPaused) {
    _appPaused = true;
    _engine.SetApplicationPaused(true);
  }
}

void PlayerPause::Resume() {
  if (!_paused) {
    return;
  }
  _paused = false;
  _engine.GetTime().timeScale = _scaleBefore;
  if (_appPaused) {
    _appPaused = false;
    _engine.SetApplicationPaused(false);
  }
}

void PlayerPause::SetTimeScale(float scale) {
  if (_paused) {
    _scaleBefore = scale;
  } else {
    _engine.GetTime().timeScale = scale;
  }
}

bool PlayerPause::TakePress() {
  if (!_paused) {
    return false;
  }
  Resume();
  return true;
}

bool PlayerPause::TakeKey(KeyCode key) {
  if (_paused && (key == KeyCode::Escape || key == KeyCode::Space)) {
    Resume();
    return true;
  }
  if (!_paused && key == KeyCode::Escape) {
    Pause();
    return true;
  }
  return false;
}

}  // namespace engine
