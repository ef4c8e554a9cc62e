#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "game/levels/level_data.hpp"
#include "uikit/label.hpp"
#include "uikit/picture.hpp"

namespace Game {

class LevelCountdown;
class MatchManager;

// The level bar in the level's last seconds: the bar pulses once a second, its fill glows red,
// and the whole seconds left show as a number over it.
class LastSecondsView : public engine::Component {
 public:
  using Component::Component;

  static constexpr float kPulseScale = 0.6f;
  static inline const glm::vec4 kAlarm{0.93f, 0.16f, 0.12f, 1.0f};

  engine::Ref<engine::GameObject> bar;  // the time bar, scaled by the pulse
  engine::Ref<uikit::Picture> fill;     // its fill, tinted by the pulse
  engine::Ref<uikit::Label> number;     // the seconds left; hidden outside the last seconds

  void OnLevelStarted(const LevelDataPtr& level);
  void OnSecondBegan(int32_t secondsLeft);
  void OnLevelFinished(const LevelDataPtr& level);
  void UpdateThis();

 protected:
  void Awake() override;

 private:
  void Rest();

  engine::Ref<MatchManager> _matchManager;
  engine::Ref<LevelCountdown> _countdown;
  glm::vec4 _fillColor{1.0f};
  bool _pulsing = false;
};

}  // namespace Game
