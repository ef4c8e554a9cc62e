#pragma once

#include <cstdint>

#include "engine/ref.hpp"
#include "game/actors/worker_object.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/levels/level_data.hpp"

namespace Game {

class MatchManager;

// Has the worker react to each judgement: the decision's gesture after a right answer, "fail"
// after a wrong one, and a celebration at every third right answer in a row.
class WorkerController : public MonoSingleton<WorkerController> {
 public:
  using MonoSingleton::MonoSingleton;

  static constexpr int32_t _successSequenceCount = 3;

  engine::Ref<WorkerObject> worker;

  void OnLevelStarted(const LevelDataPtr& levelData);
  void OnPlayerDecision(bool accept);
  void OnPlayerAnswerResult(bool success, int32_t points);

  // Right answers in a row since the level started or the last wrong answer.
  int32_t SuccessSequence() const { return _successSequence; }

 protected:
  void Start() override;

 private:
  engine::Ref<MatchManager> _matchManager;
  bool _playerDecision = false;
  int32_t _successSequence = 0;
};

}  // namespace Game
