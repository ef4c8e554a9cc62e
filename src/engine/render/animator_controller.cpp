/*
 * Builds the list of states and the transitions between them, which refer to states by the index
 * AddState returned. Trigger names are hashed with the same function as Animator's name overloads,
 * so a transition and a set trigger compare as integers.
 */
#include "engine/render/animator_controller.hpp"

#include "engine/render/animator.hpp"

namespace engine {

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                 float speed) {
  _states.push_back({std::move(name), std::move(clip), speed});
  return static_cast<int>(_states.size()) - 1;
}

void AnimatorController::AddTriggerTransition(int from, int to, std::string_view trigger) {
  _transitions.push_back({from, to, Animator::StringToHash(trigger), false});
}

void AnimatorController::AddExitTransition(int from, int to) {
  _transitions.push_back({from, to, 0, true});
}

// Scans in the order of adding, so of two states with one name the first is found.
int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < _states.size(); ++i) {
    if (_states[i].name == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace engine
