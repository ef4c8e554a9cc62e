/*
 * Keeps the trigger ids beside the animator they are sent to, so a caller can ask for a reaction
 * without knowing its trigger.
 */
#pragma once

#include <cstdint>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/render/animator.hpp"

namespace Game {

// The worker beside the scanner: sets the animator triggers of its reactions.
class WorkerObject : public engine::Component {
 public:
  using Component::Component;

  // Hashed when the object is constructed; the names must match the animator's triggers.
  const int32_t approveTrigger = engine::Animator::StringToHash("accept");
  const int32_t denyTrigger = engine::Animator::StringToHash("deny");
  const int32_t failTrigger = engine::Animator::StringToHash("fail");
  const int32_t successTrigger = engine::Animator::StringToHash("success");

  engine::Ref<engine::Animator> animator;

  void StartApproveAnimation();
  void StartDenyAnimation();
  void StartFailAnimation();
  void StartSuccessAnimation();

 private:
  void Trigger(int32_t id);
};

}  // namespace Game
