#pragma once

#include <glm/glm.hpp>

#include "engine/ref.hpp"
#include "game/conveyor/case_data.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/levels/level_data.hpp"
#include "uikit/label.hpp"
#include "uikit/picture.hpp"

namespace Game {

class MatchManager;

// On the first case of the first level, a hand shows the swipe that case needs: left for a case
// without a forbidden item, right for one with one. It stays until the player swipes, and is
// shown once per data folder.
class SwipeHandHint : public MonoSingleton<SwipeHandHint> {
 public:
  using MonoSingleton::MonoSingleton;

  // How far the hand travels, in canvas units, and how long one stroke lasts.
  static constexpr float kStroke = 300.0f;
  static constexpr float kPeriod = 1.3f;

  engine::Ref<engine::GameObject> root;  // the hint, switched on while it shows
  engine::Ref<uikit::Picture> hand;      // moves along the stroke
  engine::Ref<uikit::Label> caption;     // what the swipe does
  engine::Ref<uikit::Label> chevrons;    // which way it goes, beside the hand's stroke

  bool IsShowing() const { return _showing; }
  // Which way the hand shows: true = left (accept).
  bool ShowsLeft() const { return _left; }

  void OnLevelStarted(const LevelDataPtr& level);
  void OnAwaitPlayerDecision(CaseData& boxData);
  void OnPlayerDecision(bool isAllow);
  void OnLevelFinished(const LevelDataPtr& level);
  void UpdateThis();

 protected:
  void Awake() override;

 private:
  void Hide();

  engine::Ref<MatchManager> _matchManager;
  glm::vec3 _handStart{0.0f};
  // Waiting for the level's first case.
  bool _armed = false;
  bool _showing = false;
  bool _left = true;
  float _clock = 0.0f;
};

}  // namespace Game
