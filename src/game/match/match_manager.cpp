/*
 * Relays the events of the level, conveyor, swipe and score controllers as its own, so other code
 * can subscribe to one object. The handlers pass their arguments on through SafetyAction. The
 * level's end does more: after a pause the conveyor is deactivated and the results window opens.
 * Restarting, continuing and the last-level question go the other way, from callers to the
 * managers behind this one.
 */
#include "game/match/match_manager.hpp"

#include "game/conveyor/conveyor_controller.hpp"
#include "game/core/safety_action.hpp"
#include "game/levels/level_controller.hpp"
#include "game/match/score_controller.hpp"
#include "game/match/swipe_controller.hpp"
#include "game/services/app_lifecycle/game_manager.hpp"
#include "game/ui/ui_level_results.hpp"
#include "tween/tweens.hpp"

namespace Game {

void MatchManager::Awake() {
  _levelController = LevelController::Instance();
  _conveyorController = ConveyorController::Instance();
  _swipeController = SwipeController::Instance();
  _scoreController = ScoreController::Instance();

  // Subscribed in Awake because LevelController rolls its first level, and raises LevelCreated, in
  // its Start.
  _subscriptions.Add<&MatchManager::OnLevelCreated>(_levelController->LevelCreated, this);
  _subscriptions.Add<&MatchManager::OnLevelStarted>(_levelController->LevelStarted, this);
  _subscriptions.Add<&MatchManager::OnLevelFinished>(_levelController->LevelFinished, this);
  _subscriptions.Add<&MatchManager::OnPrepareXRay>(_conveyorController->PrepareXRay, this);
  _subscriptions.Add<&MatchManager::StartAwaitPlayer>(_conveyorController->AwaitPlayerDecision,
                                                      this);
  _subscriptions.Add<&MatchManager::OnPlayerDecision>(_swipeController->PlayerDecision, this);
  _subscriptions.Add<&MatchManager::OnPlayerAnswerResult>(_scoreController->PlayerAnswerResult,
                                                          this);
}

void MatchManager::OnLevelCreated(const LevelDataPtr& levelData) {
  SafetyAction::SafeInvoke<const LevelDataPtr&>(LevelCreated, levelData);
}

void MatchManager::OnLevelStarted(const LevelDataPtr& levelData) {
  SafetyAction::SafeInvoke<const LevelDataPtr&>(LevelStarted, levelData);
}

void MatchManager::OnLevelFinished(const LevelDataPtr& levelData) {
  // Once the subscribers of this event return, LevelController stores progress and rolls the next
  // level, so during the pause it already holds the new level's data. Code that needs the finished
  // level must keep levelData.
  SafetyAction::SafeInvoke<const LevelDataPtr&>(LevelFinished, levelData);
  // Targeted at the hub, so the sequence ends silently if the scene goes first.
  tween::Tweens::Current()
      .NewSequence()
      .AppendInterval(kLevelFinishedInterval)
      .AppendCallback([this] { CloseLevel(); })
      .SetTarget(*this);
}

void MatchManager::CloseLevel() {
  // The conveyor may be gone by now; the window opens all the same.
  if (ConveyorController* conveyor = _conveyorController.Get()) {
    conveyor->Deactivate();
  }
  MonoSingleton<UIBaseWindow<UILevelResults>>::Instance()->OpenWindow();
}

void MatchManager::OnPrepareXRay(CaseData& boxData) {
  SafetyAction::SafeInvoke<CaseData&>(PrepareXRay, boxData);
}

void MatchManager::StartAwaitPlayer(CaseData& boxData) {
  SafetyAction::SafeInvoke<CaseData&>(AwaitPlayerDecision, boxData);
}

void MatchManager::OnPlayerDecision(bool allow) {
  SafetyAction::SafeInvoke(PlayerDecision, allow);
}

void MatchManager::OnPlayerAnswerResult(bool isSuccess, int32_t points) {
  SafetyAction::SafeInvoke(PlayerAnswerResult, isSuccess, points);
}

void MatchManager::RestartScene() {
  // Subscribers are told before the restart begins.
  SafetyAction::SafeInvoke(SceneRestarted);
  GameManager::Instance()->RestartGame();
}

// Stays true past the configured levels, as the index stops at the last one while the level number
// grows.
bool MatchManager::IsLastLevel() const {
  return _levelController->IsLastLevel();
}

// Does nothing while a level's clock is running.
void MatchManager::ContinueGame() {
  _levelController->StartLevel();
}

}  // namespace Game
