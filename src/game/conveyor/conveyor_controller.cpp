#include "game/conveyor/conveyor_controller.hpp"

#include "game/levels/random_helper.hpp"
#include "game/match/match_manager.hpp"

namespace Game {

void ConveyorController::Awake() {
  _matchManager = MatchManager::Instance();
  _matchManager->LevelStarted.Add<&ConveyorController::OnLevelStarted>(this);
  _matchManager->PlayerDecision.Add<&ConveyorController::OnPlayerDecision>(this);
  _matchManager->LevelFinished.Add<&ConveyorController::OnLevelFinished>(this);
  _matchManager->SceneRestarted.Add<&ConveyorController::Clear>(this);
}

void ConveyorController::OnDestroy() {
  if (MatchManager* hub = _matchManager.Get()) {
    hub->LevelStarted.Remove<&ConveyorController::OnLevelStarted>(this);
    hub->PlayerDecision.Remove<&ConveyorController::OnPlayerDecision>(this);
    hub->LevelFinished.Remove<&ConveyorController::OnLevelFinished>(this);
    hub->SceneRestarted.Remove<&ConveyorController::Clear>(this);
  }
  MonoSingleton::OnDestroy();
}

void ConveyorController::OnLevelStarted(const LevelDataPtr& levelData) {
  _boxDistanceLimits = levelData->BoxDistance();
  _currentBoxDistance = RandomHelper::GetRandom(_boxDistanceLimits.Min, _boxDistanceLimits.Max);
  Clear();
  Activate();
}

void ConveyorController::OnLevelFinished(const LevelDataPtr& /*levelData*/) {}

void ConveyorController::Activate() {
  _isActive = true;
}

void ConveyorController::Deactivate() {
  _isActive = false;
  _timer.Stop();
}

void ConveyorController::Clear() {
  _timer.Stop();
}

void ConveyorController::OnObjectStateChanged(CaseData& boxData) {
  switch (boxData.State()) {
    case ConveyorObjectState::AwaitPlayer:
      _waitQueueObject = &boxData;
      AwaitPlayerDecision.Invoke(boxData);
      break;
    case ConveyorObjectState::AwaitXRay:
      PrepareXRay.Invoke(boxData);
      break;
    default:
      break;
  }
}

void ConveyorController::OnPlayerDecision(bool allow) {
  if (_waitQueueObject != nullptr) {
    _waitQueueObject->SetState(allow ? ConveyorObjectState::Accept : ConveyorObjectState::Deny);
  }
}

}  // namespace Game
