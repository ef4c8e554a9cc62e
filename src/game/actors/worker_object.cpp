/*
 * Each reaction passes its own trigger id to one helper, which does nothing while no animator is
 * set.
 */
#include "game/actors/worker_object.hpp"

namespace Game {

void WorkerObject::StartApproveAnimation() {
  Trigger(approveTrigger);
}

void WorkerObject::StartDenyAnimation() {
  Trigger(denyTrigger);
}

void WorkerObject::StartFailAnimation() {
  Trigger(failTrigger);
}

void WorkerObject::StartSuccessAnimation() {
  Trigger(successTrigger);
}

void WorkerObject::Trigger(int32_t id) {
  if (engine::Animator* a = animator.Get()) {
    a->SetTrigger(id);
  }
}

}  // namespace Game
