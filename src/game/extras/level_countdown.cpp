#include "game/extras/level_countdown.hpp"

#include <cmath>

#include "game/core/safety_action.hpp"
#include "game/core/update_manager.hpp"
#include "game/levels/level_controller.hpp"
#include "game/match/match_manager.hpp"

namespace Game {

void LevelCountdown::Awake() {
  _matchManager = MatchManager::Instance();
  _levelController = LevelController::Instance();
  // Room for the per-frame subscription made at the level's start: a running level allocates
  // nothing.
  _subscriptions.Reserve(3);
  _subscriptions.Add<&LevelCountdown::OnLevelStarted>(_matchManager->LevelStarted, this);
  _subscriptions.Add<&LevelCountdown::OnLevelFinished>(_matchManager->LevelFinished, this);
}

float LevelCountdown::SecondProgress() const {
  if (_secondsLeft == 0) {
    return 0.0f;
  }
  return static_cast<float>(_secondsLeft) - _timeLeft;
}

void LevelCountdown::OnLevelStarted(const LevelDataPtr& level) {
  _level = level;
  _secondsLeft = 0;
  // After the level clock's own subscription, so each frame sees the clock as it just moved.
  _subscriptions.Add<&LevelCountdown::UpdateThis>(UpdateManager::UpdateThis, this);
}

void LevelCountdown::UpdateThis() {
  if (!_level) {
    return;
  }
  _timeLeft = _level->Time() - _levelController->LevelTime();
  if (_timeLeft <= 0.0f || _timeLeft > static_cast<float>(kSeconds)) {
    return;
  }
  const auto whole = static_cast<int32_t>(std::ceil(_timeLeft));
  if (whole != _secondsLeft) {
    _secondsLeft = whole;
    SafetyAction::SafeInvoke(SecondBegan, whole);
  }
}

void LevelCountdown::OnLevelFinished(const LevelDataPtr& /*level*/) {
  UpdateManager::UpdateThis.Remove<&LevelCountdown::UpdateThis>(this);
  // The raise running now still calls this once: it must find the level over.
  _level = nullptr;
  _secondsLeft = 0;
  _timeLeft = 0.0f;
}

}  // namespace Game
