#pragma once

#include "engine/event.hpp"
#include "engine/ref.hpp"
#include "game/config/settings_value.hpp"
#include "game/conveyor/case_data.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/core/primitive_timer.hpp"
#include "game/levels/level_data.hpp"

namespace Game {

class MatchManager;

// Runs the conveyor during a level and tells the match when a case enters the scanner and when
// it waits there for the player.
//
// So far this holds the controller's events, its running flag with level start, Deactivate,
// Clear and the marking of the decided case; the lines, the case factory, the placement of cases,
// the frame step and the hand-over after a judgement come with the conveyor itself.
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

  bool IsActive() const { return _isActive; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnLevelStarted(const LevelDataPtr& levelData);
  void OnLevelFinished(const LevelDataPtr& levelData);
  void OnPlayerDecision(bool allow);
  void Activate();

  engine::Ref<MatchManager> _matchManager;
  bool _isActive = false;
  SettingsValue _boxDistanceLimits;
  float _currentBoxDistance = 0.0f;
  CaseData* _waitQueueObject = nullptr;
  PrimitiveTimer _timer;
};

}  // namespace Game
