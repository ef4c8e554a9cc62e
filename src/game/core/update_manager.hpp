#pragma once

#include "engine/event.hpp"
#include "game/core/mono_singleton.hpp"

// The central frame dispatch. Its events are static, so they outlive scene reloads; a
// component's handlers go with it (its subscription record).
class UpdateManager : public MonoSingleton<UpdateManager> {
 public:
  using MonoSingleton::MonoSingleton;

  // Static as the design has them; thread_local so engines on other threads never meet them.
  static inline thread_local engine::Event<> UpdateThis;
  static inline thread_local engine::Event<> FixedUpdateThis;
  static inline thread_local engine::Event<> LateUpdateThis;
  static inline thread_local bool _onScene = false;

  void Reset();
  // Nothing in the game calls it; kept for scenes built without a dispatcher.
  static void CheckOnScreen();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
};
