#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/render/animator.hpp"

namespace Game {

// Pauses an animation while its object is off screen: the animator is switched off TimeDelay
// seconds after the object was last seen, and on again as soon as it is seen.
class AnimatorVisibleOff : public engine::Component {
 public:
  using Component::Component;

  engine::Ref<engine::Animator> AnimatorComponent;
  float TimeDelay = 0.2f;

  void DisableAnimator();

 protected:
  void Start() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
};

}  // namespace Game
