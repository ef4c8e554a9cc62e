#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/render/animation_clip.hpp"
#include "engine/render/animator_controller.hpp"

namespace engine {

// Implemented by components that take the animation events of an animator on their object; the
// receiver calls the operation that event.functionName names.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

// Plays the states of a controller on its object's hierarchy: in each frame's per-frame step,
// while enabled, it takes a transition whose trigger is set, advances the state's clip by the
// frame's scaled duration × Speed × the state's speed, makes the events it passes, takes an exit
// transition at the clip's end, and poses the transforms.
class Animator : public Component {
 public:
  using Component::Component;

  // The identifier of a trigger name (32-bit FNV-1a); never 0 for a name that is not empty.
  static int32_t StringToHash(std::string_view name);

  // Starts the default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  void SetTrigger(int32_t id);
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void ResetTrigger(int32_t id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  bool IsTriggerSet(int32_t id) const;

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  // Jumps to the named state at its start; false, and nothing changes, for an unknown name.
  bool Play(std::string_view state);
  // "" without a state.
  const std::string& CurrentStateName() const;
  // Seconds into the current state's clip.
  float StateTime() const { return _time; }
  // One step of playback by dt seconds of scaled time.
  void Advance(float dt);

 protected:
  void Update() override;
  Component* CloneInto(GameObject& target) const override;

 private:
  void Enter(int state);
  void FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
  void Pose();

  std::shared_ptr<const AnimatorController> _controller;
  std::vector<int32_t> _triggers;
  float _speed = 1.0f;
  int _state = -1;
  float _time = 0.0f;
  // The transforms the last posed clip moves, found at a structure version.
  const AnimationClip* _targetsClip = nullptr;
  uint64_t _targetsVersion = 0;
  std::vector<Transform*> _targets;
  bool _fresh = false;  // entered and not yet advanced: events at the clip's start are due
};

}  // namespace engine
