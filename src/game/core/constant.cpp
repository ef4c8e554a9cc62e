/*
 * Finds shared objects on first use and keeps references to them, searching again whenever a
 * reference is empty.
 */
#include "game/core/constant.hpp"

#include "engine/engine.hpp"

engine::Camera* Constant::GetMainCamera() {
  if (!_getMainCamera) {
    _getMainCamera = engine::Camera::Main();
  }
  return _getMainCamera.Get();
}

void Constant::EventSystem(bool status) {
  if (!_eventSystem) {
    engine::Engine& engine = engine::Engine::Current();
    // The break leaves only the object loop; the test of _eventSystem ends the scene loop. A match
    // without the component lets later scenes be searched.
    for (int i = 0; i < engine.SceneCount() && !_eventSystem; ++i) {
      for (const auto& object : engine.GetSceneAt(i).Objects()) {
        if (object->IsAlive() && object->ActiveInHierarchy() && object->Name() == "MainMenu") {
          _eventSystem = object->GetComponent<uikit::TouchInput>();
          break;
        }
      }
    }
  }
  if (uikit::TouchInput* input = _eventSystem.Get()) {
    input->SetEnabled(status);
  }
}
