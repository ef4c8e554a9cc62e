#include "game/actors/camera_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.hpp"
#include "engine/time.hpp"
#include "game/core/constant.hpp"
#include "game/core/update_manager.hpp"

namespace Game {
namespace {
// How fast the follow step closes the gap: the share of it closed per second.
constexpr float kFollowRate = 14.0f;
}  // namespace

void CameraController::Awake() {
  Enabled = false;
  _subscriptions.Add<&CameraController::LateUpdateThis>(UpdateManager::LateUpdateThis, this);
  SetCameraSize();
}

void CameraController::SetCameraSize() {
  engine::Camera* camera = Constant::GetMainCamera();
  if (camera == nullptr) {
    return;
  }
  if (_baseFieldOfView < 0.0f) {
    _baseFieldOfView = camera->FieldOfView();
  }
  _sizedAspect = camera->Aspect();
  const float t = std::clamp((_sizedAspect - kWideAspect) / kAspectSpan, 0.0f, 1.0f);
  camera->SetFieldOfView(_baseFieldOfView + kExtraFieldOfView * t);
}

void CameraController::LateUpdateThis() {
  // A turned screen gets its view at once, not at the next level: the board stays in sight.
  if (const engine::Camera* camera = engine::Camera::Main();
      camera != nullptr && _baseFieldOfView >= 0.0f && camera->Aspect() != _sizedAspect) {
    // A camera that has not yet learnt its picture's size has no shape to size for.
    if (std::isfinite(camera->Aspect()) && camera->Aspect() > 0.0f) {
      SetCameraSize();
    }
  }
  const engine::GameObject* target = _target.Get();
  if (!Enabled || target == nullptr) {
    return;
  }
  _newPosition = target->GetTransform().Position() + _offset;
  engine::Transform& own = GetTransform();
  const float factor = std::min(engine::Time::DeltaTime() * kFollowRate, 1.0f);
  own.SetPosition(glm::mix(own.Position(), _newPosition, factor));
}

}  // namespace Game
