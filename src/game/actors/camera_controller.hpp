#pragma once

#include <glm/glm.hpp>

#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "game/core/mono_singleton.hpp"

namespace Game {

// Widens the main camera's view on screens narrower than 9:16 when the scene loads, and again at
// once whenever the screen's shape changes (a phone turned), and can follow a target (a step that
// stays dormant: nothing switches Enabled on).
class CameraController : public MonoSingleton<CameraController> {
 public:
  using MonoSingleton::MonoSingleton;

  // Aspect (width / height) from which the view starts to widen, and the change of aspect over
  // which it reaches its full extra angle.
  static constexpr float kWideAspect = 0.5624495f;
  static constexpr float kAspectSpan = -0.11533412f;
  static constexpr float kExtraFieldOfView = 13.3f;

  // The follow step runs only while this is true. It hides the component's own enabled state
  // by name only; the engine's switch is still SetEnabled.
  bool Enabled = true;
  engine::Ref<engine::GameObject> _target;
  glm::vec3 _offset{0.0f};

  void LateUpdateThis();
  // Adds the extra angle for the main camera's aspect to its field of view.
  void SetCameraSize();

 protected:
  void Awake() override;

 private:
  glm::vec3 _newPosition{0.0f};
  // The camera's own field of view, before any widening, and the aspect it was widened for.
  float _baseFieldOfView = -1.0f;
  float _sizedAspect = 0.0f;
};

}  // namespace Game
