#pragma once

#include <cstdint>

#include "engine/component.hpp"
#include "engine/event.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/render/animator.hpp"

namespace Game {

// A vehicle: the transform its sequence moves, and an animator whose up and down clips end with
// an animation event naming the clip's position (1 up, 0 down).
class TruckObject : public engine::Component, public engine::AnimationEventReceiver {
 public:
  using Component::Component;

  static constexpr const char* _upTriggerName = "startUp";
  static constexpr const char* _downTriggerName = "startDown";

  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::Animator> animator;

  // Raised when the clip last started reports its end.
  engine::Event<> AnimationFinished;

  // The moved transform: root's, or this object's without one.
  engine::Transform& Root() const;
  void StartUpAnimation(float speed);
  void StartDownAnimation(float speed);
  // Called by the clips' events.
  void AnimationEvent(int32_t position);

  int32_t IsUp() const { return _isUp; }

  void OnAnimationEvent(const engine::AnimationEvent& event) override;

 private:
  void Play(float speed, const char* trigger);

  int32_t _isUp = 0;
};

}  // namespace Game
