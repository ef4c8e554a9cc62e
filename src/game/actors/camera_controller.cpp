#include "game/actors/camera_controller.hpp"

#include <algorithm>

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
  const float t = std::clamp((camera->Aspect() - kWideAspect) / kAspectSpan, 0.0f, 1.0f);
  camera->SetFieldOfView(camera->FieldOfView() + kExtraFieldOfView * t);
}

void CameraController::LateUpdateThis() {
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
