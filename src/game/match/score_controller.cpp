/*
 * Follows one case at a time from the hub's events to a verdict. AwaitPlayerDecision leaves the
 * waiting case in _currentBox, PlayerDecision judges it and updates the level's counters, and the
 * framer later raises PlayerAnswerResult from the two _announced fields. The level's score joins
 * the stored total only when the level finishes.
 */
#include "game/match/score_controller.hpp"

#include "engine/time.hpp"
#include "game/config/settings.hpp"
#include "game/core/safety_action.hpp"
#include "game/core/update_manager.hpp"
#include "game/core/wrapping_math.hpp"
#include "game/levels/save_manager.hpp"
#include "game/match/match_manager.hpp"

namespace Game {

void ScoreController::Awake() {
  _matchManager = MatchManager::Instance();
  _subscriptions.Add<&ScoreController::OnLevelStarted>(_matchManager->LevelStarted, this);
  _subscriptions.Add<&ScoreController::OnLevelFinished>(_matchManager->LevelFinished, this);
  _subscriptions.Add<&ScoreController::OnAwaitPlayerDecision>(_matchManager->AwaitPlayerDecision,
                                                              this);
  _subscriptions.Add<&ScoreController::OnPlayerDecision>(_matchManager->PlayerDecision, this);
  _subscriptions.Add<&ScoreController::Update>(UpdateManager::UpdateThis, this);
  _gameScore = SaveManager::GetScore();
}

void ScoreController::Update() {
  _framer.Update(engine::Time::DeltaTime());
}

void ScoreController::OnAwaitPlayerDecision(CaseData& boxData) {
  // Only the address is kept, so the case has to outlive the decision on it.
  _currentBox = &boxData;
}

void ScoreController::OnPlayerDecision(bool isAllow) {
  // Decisions come only while a case waits; without one there is nothing to judge.
  if (_currentBox == nullptr) {
    return;
  }
  const bool isCorrect = IsCorrect(*_currentBox, isAllow);
  const LevelsStorage& storage = Settings::LevelsStorage();
  // Points grow with the number of items: with SuccessPoints at 10, a correct call on a case of 3
  // items brings 30, and an empty case brings 0 either way.
  const int32_t points = WrapMultiply(isCorrect ? storage.SuccessPoints : storage.FailPoints,
                                      static_cast<int32_t>(_currentBox->Items().size()));
  if (isCorrect) {
    _correctBoxes = WrapAdd(_correctBoxes, 1);
  } else {
    _failedBoxes = WrapAdd(_failedBoxes, 1);
  }
  _levelScore = WrapAdd(_levelScore, points);
  // Announce is bound without arguments, so the verdict waits in these fields until the framer
  // fires.
  _announcedSuccess = isCorrect;
  _announcedPoints = points;
  _framer.FireAfter(1, engine::Delegate<>::Bind<&ScoreController::Announce>(this));
}

void ScoreController::Announce() {
  SafetyAction::SafeInvoke(PlayerAnswerResult, _announcedSuccess, _announcedPoints);
}

void ScoreController::OnLevelStarted(const LevelDataPtr& /*level*/) {
  ClearLevel();
}

void ScoreController::ClearLevel() {
  _framer.Stop();
  _correctBoxes = 0;
  _failedBoxes = 0;
  _levelScore = 0;
}

void ScoreController::OnLevelFinished(const LevelDataPtr& /*level*/) {
  // The total is added with saturation, unlike the level's score, which wraps.
  _gameScore = SaturatingAdd(_gameScore, _levelScore);
  SaveManager::SetScore(_gameScore);
}

// Zeroes the total in memory only; SaveManager gets a new value at the next Save or level finish.
void ScoreController::OnGameRestarted() {
  ClearLevel();
  _gameScore = 0;
}

void ScoreController::Load() {
  _gameScore = SaveManager::GetScore();
}

void ScoreController::Save() {
  SaveManager::SetScore(_gameScore);
}

bool ScoreController::IsCorrect(const CaseData& boxData, bool isAllow) {
  // An outlaw case must be denied, any other accepted: denying an outlaw gives false != true,
  // which is correct; accepting it gives true != true, which is wrong.
  return isAllow != IsContainsOutlaw(boxData);
}

bool ScoreController::IsContainsOutlaw(const CaseData& boxData) {
  return boxData.BoxType() == LevelItemType::Outlaw;
}

}  // namespace Game
