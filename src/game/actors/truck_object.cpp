/*
 * Starts the vehicle's up and down clips and turns their end events into AnimationFinished.
 */
#include "game/actors/truck_object.hpp"

namespace Game {

engine::Transform& TruckObject::Root() const {
  engine::GameObject* moved = root.Get();
  return moved != nullptr ? moved->GetTransform() : GetTransform();
}

void TruckObject::StartUpAnimation(float speed) {
  // Set before the trigger, so end events are compared with the clip just asked for.
  _isUp = 1;
  Play(speed, _upTriggerName);
}

void TruckObject::StartDownAnimation(float speed) {
  _isUp = 0;
  Play(speed, _downTriggerName);
}

void TruckObject::Play(float speed, const char* trigger) {
  if (engine::Animator* a = animator.Get()) {
    a->SetSpeed(speed);
    a->SetTrigger(trigger);
  }
}

void TruckObject::AnimationEvent(int32_t position) {
  // After a down start _isUp is 0, so a late 1 from the up clip is ignored.
  if (position == _isUp) {
    AnimationFinished.Invoke();
  }
}

void TruckObject::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "AnimationEvent") {
    AnimationEvent(event.intParameter);
  }
}

}  // namespace Game
