#pragma once

#include <utility>
#include <vector>

#include "engine/event.hpp"
#include "engine/ref.hpp"
#include "game/config/settings_value.hpp"
#include "game/conveyor/box_shader_updater.hpp"
#include "game/conveyor/case_data.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/core/primitive_timer.hpp"
#include "game/levels/level_data.hpp"

namespace Game {

class CaseFactory;
class ConveyorLine;
class MatchManager;
class PathPoint;

// Runs the conveyor during a level: moves the lines, hands the judged case out of the scanner
// after a pause, takes finished cases off the exit lines and places a new case whenever the last
// one has moved far enough from its start. Tells the match when a case enters the scanner and
// when it waits there for the player.
//
// Its frame step runs twice per frame, as its own per-frame hook and through the dispatcher, and
// everything it counts (belt travel, the hand-over pause, the texture scroll) advances each time.
class ConveyorController : public MonoSingleton<ConveyorController> {
 public:
  using MonoSingleton::MonoSingleton;

  engine::Event<CaseData&> PrepareXRay;
  engine::Event<CaseData&> AwaitPlayerDecision;

  // Stops the conveyor where it stands; the next level start clears it.
  void Deactivate();
  // Empties the conveyor.
  void Clear();

  // What a line reports when one of its cases takes the state of a point it reached.
  void OnObjectStateChanged(CaseData& boxData);
  // What a line reports when a case reaches its last point.
  void OnObjectFinished(CaseData& boxData);

  bool IsActive() const { return _isActive; }
  // Cases placed on a start line since the scene was loaded; a scene holds one level.
  int32_t PlacedCases() const { return _placedCases; }
  float successTime() const;
  float failTime() const;
  const BoxShaderUpdater& ShaderUpdater() const { return _boxShaderUpdater; }

 protected:
  void Awake() override;
  // The frame step.
  void Update() override;

 private:
  void OnLevelStarted(const LevelDataPtr& levelData);
  void OnLevelFinished(const LevelDataPtr& levelData);
  void OnPlayerDecision(bool allow);
  void OnPlayerAnswerResult(bool isCorrect, int32_t points);
  void OnHandOver();
  void Activate();
  void TryCreateObject();
  bool TryGetFreeStartLine(ConveyorLine*& line);
  void CreateObject(ConveyorLine& startLine);

  engine::Ref<MatchManager> _matchManager;
  engine::Ref<CaseFactory> _caseFactory;
  bool _isActive = false;
  int32_t _placedCases = 0;
  SettingsValue _boxDistanceLimits;
  float _currentBoxDistance = 0.0f;
  CaseData* _waitQueueObject = nullptr;
  CaseData* _lastQueueObject = nullptr;
  engine::Ref<PathPoint> _lastCreatePoint;
  engine::Ref<ConveyorLine> _lastDecisionLine;
  // Kept in the order the cases arrived, and taken off only after every line has stepped.
  std::vector<std::pair<CaseData*, engine::Ref<ConveyorLine>>> _removeObjects;
  // Reused by each placement, so finding a free start line allocates nothing.
  std::vector<ConveyorLine*> _freeStartLines;
  PrimitiveTimer _timer;
  BoxShaderUpdater _boxShaderUpdater;
};

}  // namespace Game
