#pragma once

#include <cstdint>

#include "engine/ref.hpp"
#include "game/conveyor/case_data.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/levels/level_data.hpp"

namespace Game {

class MatchManager;

// The sounds of a level's events, through the sound controller (so the sound switch holds):
// a case arriving in the scanner, a right and a wrong answer, each of the last seconds, the end.
class FeedbackSounds : public MonoSingleton<FeedbackSounds> {
 public:
  using MonoSingleton::MonoSingleton;

  static constexpr float kArrivalVolume = 0.45f;
  static constexpr float kRightVolume = 0.6f;
  static constexpr float kWrongVolume = 0.8f;
  static constexpr float kCountdownVolume = 0.7f;
  static constexpr float kLevelEndVolume = 0.8f;

  void OnLevelStarted(const LevelDataPtr& level);
  void OnAwaitPlayerDecision(CaseData& boxData);
  void OnPlayerAnswerResult(bool isSuccess, int32_t points);
  void OnSecondBegan(int32_t secondsLeft);
  void OnLevelFinished(const LevelDataPtr& level);

 protected:
  void Awake() override;

 private:
  engine::Ref<MatchManager> _matchManager;
  // Cases that reach the scanner after the level's end are not judged, and not announced.
  bool _running = false;
};

}  // namespace Game
