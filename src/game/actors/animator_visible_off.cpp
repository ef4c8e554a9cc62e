#include "game/actors/animator_visible_off.hpp"

#include "engine/delayed_call_scheduler.hpp"

namespace Game {
namespace {
// Shorter delays would switch the animator off between two draws of a flickering edge.
constexpr float kShortestDelay = 0.1f;
constexpr float kDefaultDelay = 0.2f;
}  // namespace

void AnimatorVisibleOff::Start() {
  if (TimeDelay < kShortestDelay) {
    TimeDelay = kDefaultDelay;
  }
  // Off screen until it is first drawn.
  OnBecameInvisible();
}

void AnimatorVisibleOff::OnBecameInvisible() {
  if (!AnimatorComponent) {
    return;
  }
  engine::DelayedCalls::Invoke(*this, "DisableAnimator",
                               engine::Delegate<>::Bind<&AnimatorVisibleOff::DisableAnimator>(this),
                               TimeDelay);
}

void AnimatorVisibleOff::OnBecameVisible() {
  if (engine::Animator* animator = AnimatorComponent.Get()) {
    engine::DelayedCalls::CancelAll(*this);
    animator->SetEnabled(true);
  }
}

void AnimatorVisibleOff::DisableAnimator() {
  if (engine::Animator* animator = AnimatorComponent.Get()) {
    animator->SetEnabled(false);
  }
}

}  // namespace Game
