/*
 * Opens swipe input for a waiting case and closes it again. AwaitPlayerDecision leads to
 * SetActive(true), which links onSwipe to ControlManager; a left or right swipe, or the level's
 * finish, leads to SetActive(false). _levelOver spans the gap between two levels.
 */
#include "game/match/swipe_controller.hpp"

#include "game/core/safety_action.hpp"
#include "game/match/control_manager.hpp"
#include "game/match/match_manager.hpp"

namespace Game {

void SwipeController::Awake() {
  _matchManager = MatchManager::Instance();
  _subscriptions.Add<&SwipeController::OnAwaitPlayer>(_matchManager->AwaitPlayerDecision, this);
  _subscriptions.Add<&SwipeController::OnLevelFinished>(_matchManager->LevelFinished, this);
  _subscriptions.Add<&SwipeController::OnLevelStarted>(_matchManager->LevelStarted, this);
}

// Moves three things together: the flag onSwipe checks, ControlManager's Enable and the swipe
// subscription.
void SwipeController::SetActive(bool isActive) {
  _isActive = isActive;
  ControlManager::Instance()->Enable = isActive;
  if (isActive) {
    _subscriptions.Add<&SwipeController::onSwipe>(ControlManager::IsSwipe, this);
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
  ControlManager::Instance()->ForgetHeldPress();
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
      // Input goes off before the decision is raised: a subscriber that brings on the next case at
      // once can switch it on again, and the reverse order would undo that.
      SetActive(false);
      SafetyAction::SafeInvoke(PlayerDecision, true);
      break;
    case ControlAction::rightSwipe:
      SetActive(false);
      SafetyAction::SafeInvoke(PlayerDecision, false);
      break;
    // These gestures decide nothing and leave input on, so the case keeps waiting.
    case ControlAction::upSwipe:
    case ControlAction::downSwipe:
    case ControlAction::tap:
      break;
  }
}

}  // namespace Game
