#include "game/match/swipe_controller.hpp"

#include "game/core/safety_action.hpp"
#include "game/match/control_manager.hpp"
#include "game/match/match_manager.hpp"

namespace Game {

void SwipeController::Awake() {
  _matchManager = MatchManager::Instance();
  _matchManager->AwaitPlayerDecision.Add<&SwipeController::OnAwaitPlayer>(this);
  _matchManager->LevelFinished.Add<&SwipeController::OnLevelFinished>(this);
  _matchManager->LevelStarted.Add<&SwipeController::OnLevelStarted>(this);
}

void SwipeController::OnDestroy() {
  if (MatchManager* hub = _matchManager.Get()) {
    hub->AwaitPlayerDecision.Remove<&SwipeController::OnAwaitPlayer>(this);
    hub->LevelFinished.Remove<&SwipeController::OnLevelFinished>(this);
    hub->LevelStarted.Remove<&SwipeController::OnLevelStarted>(this);
  }
  // The swipe list is static and outlives this component.
  ControlManager::IsSwipe.Remove<&SwipeController::onSwipe>(this);
  MonoSingleton::OnDestroy();
}

void SwipeController::SetActive(bool isActive) {
  _isActive = isActive;
  ControlManager::Instance()->Enable = isActive;
  if (isActive) {
    ControlManager::IsSwipe.Add<&SwipeController::onSwipe>(this);
  } else {
    ControlManager::IsSwipe.Remove<&SwipeController::onSwipe>(this);
  }
}

void SwipeController::OnAwaitPlayer(CaseData& /*boxData*/) {
  // The belt runs on for a moment after the level's end; a case that arrives then is not
  // judged: its points would miss the money already stored.
  if (_levelOver) {
    return;
  }
  SetActive(true);
}

void SwipeController::OnLevelStarted(const LevelDataPtr& /*level*/) {
  _levelOver = false;
}

void SwipeController::OnLevelFinished(const LevelDataPtr& /*level*/) {
  _levelOver = true;
  SetActive(false);
}

void SwipeController::onSwipe(ControlAction action) {
  if (!_isActive) {
    return;
  }
  switch (action) {
    case ControlAction::leftSwipe:
      SetActive(false);
      SafetyAction::SafeInvoke(PlayerDecision, true);
      break;
    case ControlAction::rightSwipe:
      SetActive(false);
      SafetyAction::SafeInvoke(PlayerDecision, false);
      break;
    case ControlAction::upSwipe:
    case ControlAction::downSwipe:
    case ControlAction::tap:
      break;
  }
}

}  // namespace Game
