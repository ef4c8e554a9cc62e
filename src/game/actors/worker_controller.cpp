/*
 * Picks the worker's reaction to each judged answer. PlayerDecision only stores the choice and
 * PlayerAnswerResult reads it, so the decision has to be raised before its result.
 */
#include "game/actors/worker_controller.hpp"

#include "game/match/match_manager.hpp"

namespace Game {

void WorkerController::Start() {
  _matchManager = MatchManager::Instance();
  _subscriptions.Add<&WorkerController::OnLevelStarted>(_matchManager->LevelStarted, this);
  _subscriptions.Add<&WorkerController::OnPlayerDecision>(_matchManager->PlayerDecision, this);
  _subscriptions.Add<&WorkerController::OnPlayerAnswerResult>(_matchManager->PlayerAnswerResult,
                                                              this);
}

void WorkerController::OnLevelStarted(const LevelDataPtr& /*levelData*/) {
  _successSequence = 0;
}

void WorkerController::OnPlayerDecision(bool accept) {
  _playerDecision = accept;
}

void WorkerController::OnPlayerAnswerResult(bool success, int32_t /*points*/) {
  WorkerObject* figure = worker.Get();
  if (!success) {
    _successSequence = 0;
    if (figure != nullptr) {
      figure->StartFailAnimation();
    }
    return;
  }
  // The run keeps counting past the celebration, so every third right answer of it celebrates.
  _successSequence += 1;
  // Checked after counting, so the run stays right without a worker too.
  if (figure == nullptr) {
    return;
  }
  // With 3, right answers 3, 6 and 9 of a run celebrate instead of showing the decision's gesture;
  // the count is at least 1 here, so zero never matches.
  if (_successSequence % _successSequenceCount == 0) {
    figure->StartSuccessAnimation();
  } else if (_playerDecision) {
    figure->StartApproveAnimation();
  } else {
    figure->StartDenyAnimation();
  }
}

}  // namespace Game
