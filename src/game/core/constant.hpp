#pragma once

#include "engine/ref.hpp"
#include "engine/render/camera.hpp"
#include "uikit/touch_input.hpp"

// Cached lookups the screens share: the main camera, and the touch input of the main menu canvas.
class Constant {
 public:
  static engine::Camera* GetMainCamera();
  // Switches touch input of the canvas on the active object "MainMenu" on or off.
  static void EventSystem(bool status);

  // Per thread, like the engine they come from.
  static inline thread_local engine::Ref<engine::Camera> _getMainCamera;
  static inline thread_local engine::Ref<uikit::TouchInput> _eventSystem;
};
