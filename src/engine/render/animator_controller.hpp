#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/animation_clip.hpp"

namespace engine {

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // nullptr: a state that holds the pose
  float speed = 1.0f;
};

struct AnimatorTransition {
  int from = -1;  // AnimatorController::kAnyState for every state
  int to = 0;
  int32_t trigger = 0;     // the hashed trigger that fires it; 0 for none
  bool onClipEnd = false;  // fires when from's clip has played to its end
};

// The states of an animator and the ways between them; shared between animators
// (std::shared_ptr). The first state added is the default one.
class AnimatorController {
 public:
  static constexpr int kAnyState = -1;

  // The new state's index.
  int AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
  // From from (or any state) to to when the trigger is set; the trigger is used up.
  void AddTriggerTransition(int from, int to, std::string_view trigger);
  // From from to to once from's clip has played to its end (a looping clip never ends).
  void AddExitTransition(int from, int to);

  // -1 for a name no state has.
  int FindState(std::string_view name) const;
  int DefaultState() const { return _states.empty() ? -1 : _defaultState; }
  const std::vector<AnimatorState>& States() const { return _states; }
  const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }

 private:
  std::vector<AnimatorState> _states;
  std::vector<AnimatorTransition> _transitions;
  int _defaultState = 0;
};

}  // namespace engine
