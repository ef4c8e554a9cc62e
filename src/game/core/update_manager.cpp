#include "game/core/update_manager.hpp"

#include "game/core/safety_action.hpp"

void UpdateManager::Reset() {
  UpdateThis.Clear();
  FixedUpdateThis.Clear();
  LateUpdateThis.Clear();
}

void UpdateManager::CheckOnScreen() {
  if (!_onScene) {
    Single()->Reset();
  }
}

void UpdateManager::Start() {
  _onScene = true;
}
void UpdateManager::Update() {
  SafetyAction::SafeInvoke(UpdateThis);
}
void UpdateManager::FixedUpdate() {
  SafetyAction::SafeInvoke(FixedUpdateThis);
}
void UpdateManager::LateUpdate() {
  SafetyAction::SafeInvoke(LateUpdateThis);
}
