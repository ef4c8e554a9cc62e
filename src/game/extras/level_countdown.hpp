#pragma once

#include <cstdint>

#include "engine/event.hpp"
#include "engine/ref.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/levels/level_data.hpp"

namespace Game {

class LevelController;
class MatchManager;

// Watches the level clock for the level's last seconds, so that they are heard and seen coming.
class LevelCountdown : public MonoSingleton<LevelCountdown> {
 public:
  using MonoSingleton::MonoSingleton;

  static constexpr int32_t kSeconds = 5;

  // Raised as each of the last kSeconds begins, with the whole seconds left: 5, 4, 3, 2, 1.
  engine::Event<int32_t> SecondBegan;

  // The whole seconds left while the last kSeconds of a level run, else 0.
  int32_t SecondsLeft() const { return _secondsLeft; }
  // How far the current one of the last seconds has gone, from 0 to 1; 0 outside them.
  float SecondProgress() const;

  void OnLevelStarted(const LevelDataPtr& level);
  void OnLevelFinished(const LevelDataPtr& level);
  void UpdateThis();

 protected:
  void Awake() override;

 private:
  engine::Ref<MatchManager> _matchManager;
  engine::Ref<LevelController> _levelController;
  // The running level: the controller rolls the next one the moment this one ends.
  LevelDataPtr _level;
  float _timeLeft = 0.0f;
  int32_t _secondsLeft = 0;
};

}  // namespace Game
