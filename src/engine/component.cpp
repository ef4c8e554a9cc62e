/*
 * Answers a component's questions about its owner and turns changes of its enabled flag into
 * engine hooks.
 */
#include "engine/component.hpp"

#include "engine/engine.hpp"
#include "engine/game_object.hpp"

namespace engine {

Transform& Component::GetTransform() const {
  return _owner.GetTransform();
}

bool Component::IsActiveAndEnabled() const {
  return _enabled && _owner.ActiveInHierarchy() && IsAlive();
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) {
    return;
  }
  _enabled = enabled;
  // Hook loops drop components that are not running, so this one must be listed again.
  if (enabled && _engine != nullptr) {
    _engine->Wake(*this);
  }
  // Before Awake, only the flag changes; RunEnable reads it later.
  if (!_registered || !_awoken || !_owner.ActiveInHierarchy()) {
    return;
  }
  if (enabled) {
    Engine::Current().RunEnable(*this);
  } else {
    Engine::Current().RunDisable(*this);
  }
}

}  // namespace engine
