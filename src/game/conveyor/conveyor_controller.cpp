/*
 * Runs the belt during a level. While active, Update steps the lines, then the timer, then takes
 * finished cases off, and only after that may place a new case. Line events arrive during the
 * stepping, so OnObjectFinished only notes removals in _removeObjects. A player's decision sets
 * the state of the waiting case and picks the exit line, the answer's result starts the timer, and
 * OnHandOver then sends the case on from the scanner.
 */
#include "game/conveyor/conveyor_controller.hpp"

#include <glm/glm.hpp>

#include "engine/time.hpp"
#include "game/config/settings.hpp"
#include "game/conveyor/case_factory.hpp"
#include "game/conveyor/conveyor_checks.hpp"
#include "game/conveyor/conveyor_line.hpp"
#include "game/conveyor/path_point.hpp"
#include "game/conveyor/path_settings.hpp"
#include "game/core/update_manager.hpp"
#include "game/levels/random_helper.hpp"
#include "game/match/match_manager.hpp"

namespace Game {

void ConveyorController::Awake() {
  _removeObjects.reserve(3);
  _matchManager = MatchManager::Instance();
  _caseFactory = CaseFactory::Instance();
  _subscriptions.Add<&ConveyorController::OnLevelStarted>(_matchManager->LevelStarted, this);
  _subscriptions.Add<&ConveyorController::OnPlayerDecision>(_matchManager->PlayerDecision, this);
  _subscriptions.Add<&ConveyorController::OnPlayerAnswerResult>(_matchManager->PlayerAnswerResult,
                                                                this);
  _subscriptions.Add<&ConveyorController::OnLevelFinished>(_matchManager->LevelFinished, this);
  _subscriptions.Add<&ConveyorController::Clear>(_matchManager->SceneRestarted, this);
  _subscriptions.Add<&ConveyorController::Update>(UpdateManager::UpdateThis, this);
  PathSettings& paths = *PathSettings::Instance();
  // Only the lines listed at this moment are subscribed to; one added later would be stepped by
  // Update but not heard.
  for (const engine::Ref<ConveyorLine>& line : paths.Lines) {
    if (ConveyorLine* l = line.Get()) {
      _subscriptions.Add<&ConveyorController::OnObjectStateChanged>(l->StateChanged, this);
      _subscriptions.Add<&ConveyorController::OnObjectFinished>(l->Finished, this);
    }
  }
  _freeStartLines.reserve(paths.StartLines.size());
  _boxShaderUpdater.Init(Settings::BoxStorage().XRayMaterial);
}

float ConveyorController::successTime() const {
  return Settings::LevelsStorage().SuccessTimeout;
}

float ConveyorController::failTime() const {
  return Settings::LevelsStorage().FailTimeout;
}

void ConveyorController::OnLevelStarted(const LevelDataPtr& levelData) {
  // The limits and speeds are set before Activate, which places the first case at once. Clear must
  // also come before it, or ReturnAll would take that new case back.
  _boxDistanceLimits = levelData->BoxDistance();
  _currentBoxDistance = RandomHelper::GetRandom(_boxDistanceLimits.Min, _boxDistanceLimits.Max);
  for (const engine::Ref<ConveyorLine>& line : PathSettings::Instance()->Lines) {
    line->SetSpeed(levelData->Speed());
  }
  Clear();
  Activate();
}

void ConveyorController::OnLevelFinished(const LevelDataPtr& /*levelData*/) {}

void ConveyorController::Activate() {
  TryCreateObject();
  _isActive = true;
  for (const engine::Ref<ConveyorLine>& line : PathSettings::Instance()->Lines) {
    line->SetActive(true);
  }
}

void ConveyorController::Deactivate() {
  _isActive = false;
  _timer.Stop();
  for (const engine::Ref<ConveyorLine>& line : PathSettings::Instance()->Lines) {
    line->SetActive(false);
  }
}

void ConveyorController::Clear() {
  // ReturnAll takes these cases back too, so an entry left here would make the next Update return
  // its case a second time.
  _removeObjects.clear();
  // Stopping the timer also cancels a hand-over still pending from the last answer.
  _timer.Stop();
  _caseFactory->ReturnAll();
  for (const engine::Ref<ConveyorLine>& line : PathSettings::Instance()->Lines) {
    line->Clear();
  }
}

void ConveyorController::Update() {
  // Runs before the active check, so the scroll goes on while the belt stands.
  _boxShaderUpdater.Update();
  if (!_isActive) {
    return;
  }
  PathSettings& paths = *PathSettings::Instance();
  // Line events reach the handlers below at once; removals wait until every line has stepped.
  for (const engine::Ref<ConveyorLine>& line : paths.Lines) {
    line->DoUpdate();
  }
  _timer.Update(engine::Time::DeltaTime());
  for (auto& [caseData, line] : _removeObjects) {
    // Dequeue is not told which case to remove, so this relies on the finished case being the one
    // its line gives up. The line lets go before the record becomes free for reuse.
    line->Dequeue();
    _caseFactory->ReturnCase(*caseData);
  }
  _removeObjects.clear();
  if (const PathPoint* createPoint = _lastCreatePoint.Get()) {
    // This is the straight distance from the start point, not the way along the path. With a
    // rolled gap of 2.5, a new case is tried once the last one is more than 2.5 away. If no start
    // line has room, the gap stays as it is and the next Update tries again.
    const float distance =
        glm::distance(createPoint->Position(), _lastQueueObject->CaseMover().Position());
    if (distance > _currentBoxDistance) {
      TryCreateObject();
    }
  }
#ifndef NDEBUG
  ConveyorChecks::Run(*_caseFactory, paths);
#endif
}

void ConveyorController::TryCreateObject() {
  ConveyorLine* line = nullptr;
  if (TryGetFreeStartLine(line)) {
    // The gap rolled here is the one that must open behind the case placed now.
    _currentBoxDistance = RandomHelper::GetRandom(_boxDistanceLimits.Min, _boxDistanceLimits.Max);
    CreateObject(*line);
  }
}

bool ConveyorController::TryGetFreeStartLine(ConveyorLine*& line) {
  // A member list is refilled on each call so that its storage is reused.
  _freeStartLines.clear();
  for (const engine::Ref<ConveyorLine>& start : PathSettings::Instance()->StartLines) {
    if (start->HasFreeSpace()) {
      _freeStartLines.push_back(start.Get());
    }
  }
  if (_freeStartLines.empty()) {
    line = nullptr;
    return false;
  }
  line = RandomHelper::GetRandom(_freeStartLines);
  return true;
}

void ConveyorController::CreateObject(ConveyorLine& startLine) {
  CaseData& caseData = _caseFactory->GetRandomCase();
  caseData.SetState(ConveyorObjectState::InQueue);
  startLine.AddNew(caseData);
  // Update reads this pointer without a check whenever _lastCreatePoint resolves, so the two must
  // be set together.
  _lastQueueObject = &caseData;
  ++_placedCases;
  _lastCreatePoint = startLine.StartPoint();
}

void ConveyorController::OnObjectStateChanged(CaseData& boxData) {
  // The state says which event to pass on; other states need no answer from here.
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

void ConveyorController::OnObjectFinished(CaseData& boxData) {
  PathSettings& paths = *PathSettings::Instance();
  switch (boxData.State()) {
    case ConveyorObjectState::Accept:
      _removeObjects.emplace_back(&boxData, paths.AcceptLine);
      break;
    case ConveyorObjectState::Deny:
      _removeObjects.emplace_back(&boxData, paths.DenyLine);
      break;
    default:
      // A queue line hands its case on, and the scanner waits for the player.
      break;
  }
}

void ConveyorController::OnPlayerDecision(bool allow) {
  if (_waitQueueObject != nullptr) {
    // OnObjectFinished reads this state when the case reaches the end of its exit line, and so
    // finds the line to remove it from.
    _waitQueueObject->SetState(allow ? ConveyorObjectState::Accept : ConveyorObjectState::Deny);
  }
  PathSettings& paths = *PathSettings::Instance();
  _lastDecisionLine = allow ? paths.AcceptLine : paths.DenyLine;
}

void ConveyorController::OnPlayerAnswerResult(bool isCorrect, int32_t /*points*/) {
  if (!isCorrect && _waitQueueObject != nullptr) {
    _waitQueueObject->OutlineItems();
  }
  // The decision has to be handled before this delay ends, because OnHandOver uses the exit line
  // stored by OnPlayerDecision.
  _timer.FireAfter(isCorrect ? successTime() : failTime(),
                   engine::Delegate<>::Bind<&ConveyorController::OnHandOver>(this));
}

void ConveyorController::OnHandOver() {
  ConveyorLine* scanner = PathSettings::Instance()->XRayLine.Get();
  ConveyorLine* exit = _lastDecisionLine.Get();
  if (scanner != nullptr && exit != nullptr) {
    scanner->FinishedTransaction(*exit);
  }
}

}  // namespace Game
