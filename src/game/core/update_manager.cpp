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

namespace {
// Handlers of one frame hook in a running level, with room: subscribing while a level runs, as
// the level's clock and bar do, then allocates nothing.
constexpr size_t kHandlerRoom = 64;
}  // namespace

void UpdateManager::Awake() {
  UpdateThis.Reserve(kHandlerRoom);
  FixedUpdateThis.Reserve(kHandlerRoom);
  LateUpdateThis.Reserve(kHandlerRoom);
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
