#pragma once

#include "engine/event.hpp"
#include "engine/ref.hpp"
#include "game/conveyor/case_data.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/levels/level_data.hpp"
#include "game/match/control_action.hpp"

namespace Game {

class MatchManager;

// Turns the first left or right swipe while a case waits in the scanner into the player's
// decision; input is on only while a decision is awaited.
class SwipeController : public MonoSingleton<SwipeController> {
 public:
  using MonoSingleton::MonoSingleton;

  // true = accept, false = deny.
  engine::Event<bool> PlayerDecision;

  void SetActive(bool isActive);
  void OnAwaitPlayer(CaseData& boxData);
  void OnLevelStarted(const LevelDataPtr& level);
  void OnLevelFinished(const LevelDataPtr& level);
  void onSwipe(ControlAction action);

 protected:
  void Awake() override;

 private:
  engine::Ref<MatchManager> _matchManager;
  bool _isActive = false;
  // From the level's end until the next level starts, no case switches input on.
  bool _levelOver = false;
};

}  // namespace Game
