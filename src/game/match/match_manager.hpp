#pragma once

#include <cstdint>

#include "engine/event.hpp"
#include "engine/ref.hpp"
#include "game/conveyor/case_data.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/levels/level_data.hpp"

namespace Game {

class ConveyorController;
class LevelController;
class ScoreController;
class SwipeController;

// The event hub of a level. The producers raise their own events; the hub re-raises each under
// the same name, and every consumer subscribes to the hub only. It also closes a finished level
// and restarts the scene on request.
class MatchManager : public MonoSingleton<MatchManager> {
 public:
  using MonoSingleton::MonoSingleton;

  // How long after the end of a level the conveyor stops and the results window opens.
  static constexpr float kLevelFinishedInterval = 0.75f;

  engine::Event<> SceneRestarted;
  engine::Event<const LevelDataPtr&> LevelCreated;
  engine::Event<const LevelDataPtr&> LevelStarted;
  engine::Event<const LevelDataPtr&> LevelFinished;
  engine::Event<CaseData&> PrepareXRay;
  engine::Event<CaseData&> AwaitPlayerDecision;
  // true = accept, false = deny.
  engine::Event<bool> PlayerDecision;
  engine::Event<bool, int32_t> PlayerAnswerResult;

  // Announces the restart, then has the game manager reload the scene.
  void RestartScene();
  bool IsLastLevel() const;
  // Starts the level; the start menu's start control calls it.
  void ContinueGame();

  void OnLevelCreated(const LevelDataPtr& levelData);
  void OnLevelStarted(const LevelDataPtr& levelData);
  void OnLevelFinished(const LevelDataPtr& levelData);
  void OnPrepareXRay(CaseData& boxData);
  void StartAwaitPlayer(CaseData& boxData);
  void OnPlayerDecision(bool allow);
  void OnPlayerAnswerResult(bool isSuccess, int32_t points);

 protected:
  void Awake() override;

 private:
  void CloseLevel();

  engine::Ref<LevelController> _levelController;
  engine::Ref<ConveyorController> _conveyorController;
  engine::Ref<SwipeController> _swipeController;
  engine::Ref<ScoreController> _scoreController;
};

}  // namespace Game
