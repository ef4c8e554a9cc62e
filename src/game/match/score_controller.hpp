#pragma once

#include <cstdint>

#include "engine/event.hpp"
#include "engine/ref.hpp"
#include "game/conveyor/case_data.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/core/primitive_timer.hpp"
#include "game/levels/level_data.hpp"

namespace Game {

class MatchManager;

// Judges each decision, counts right and wrong ones, keeps the level's score and the stored
// total ("money"), and announces each judgement one framer step after the decision.
class ScoreController : public MonoSingleton<ScoreController> {
 public:
  using MonoSingleton::MonoSingleton;

  engine::Event<bool, int32_t> PlayerAnswerResult;

  int32_t CorrectBoxes() const { return _correctBoxes; }
  int32_t FailedBoxes() const { return _failedBoxes; }
  int32_t LevelScore() const { return _levelScore; }
  int32_t GameScore() const { return _gameScore; }

  // Both the component's own per-frame step and a subscriber of the dispatcher: it runs twice
  // per frame, and the framer counts both runs.
  void Update() override;

  void OnLevelStarted(const LevelDataPtr& level);
  void OnLevelFinished(const LevelDataPtr& level);
  void OnAwaitPlayerDecision(CaseData& boxData);
  void OnPlayerDecision(bool isAllow);

  void ClearLevel();
  void OnGameRestarted();
  void Load();
  void Save();

  static bool IsCorrect(const CaseData& boxData, bool isAllow);
  static bool IsContainsOutlaw(const CaseData& boxData);

 protected:
  void Awake() override;

 private:
  void Announce();

  int32_t _correctBoxes = 0;
  int32_t _failedBoxes = 0;
  int32_t _levelScore = 0;
  int32_t _gameScore = 0;
  CaseData* _currentBox = nullptr;
  engine::Ref<MatchManager> _matchManager;
  PrimitiveFramer _framer;
  // The judgement the framer is about to announce.
  bool _announcedSuccess = false;
  int32_t _announcedPoints = 0;
};

}  // namespace Game
