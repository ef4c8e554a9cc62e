#pragma once

#include "engine/event.hpp"
#include "game/core/mono_singleton.hpp"

// The central frame dispatch. Its events are static, so they outlive scene reloads; a
// component's handlers go with it (its subscription record).
class UpdateManager : public MonoSingleton<UpdateManager> {
 public:
  using MonoSingleton::MonoSingleton;

  static inline engine::Event<> UpdateThis;
  static inline engine::Event<> FixedUpdateThis;
  static inline engine::Event<> LateUpdateThis;
  static inline bool _onScene = false;

  void Reset();
  // Nothing in the game calls it; kept for scenes built without a dispatcher.
  static void CheckOnScreen();

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
};
