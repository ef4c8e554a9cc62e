#include "game/actors/x_ray_screen.hpp"

#include <algorithm>
#include <cmath>

#include "engine/game_object.hpp"
#include "engine/input.hpp"
#include "engine/render/camera.hpp"
#include "game/match/match_manager.hpp"

namespace Game {

void XRayScreen::Init(const XRayScreenLayout& layout) {
  _layout = layout;
  engine::Transform& t = GetTransform();
  t.SetPosition(layout.focus + glm::vec3(0.0f, layout.height, 0.0f));
  // The far end of the scanner at the top of the picture, as the main camera shows it.
  t.LookAt(layout.focus, glm::vec3(0.0f, 0.0f, -1.0f));
}

glm::vec4 XRayScreen::PanelFor(glm::vec2 screen) const {
  screen = glm::max(screen, glm::vec2(1.0f));
  // The panel has the view's proportions, so the view fills it whole and undistorted.
  const float aspect = _layout.view.x / _layout.view.y;
  const glm::vec2 most = _layout.panelMaxSize * screen;
  const float width = std::min(most.x, most.y * aspect);
  const glm::vec2 size = glm::vec2(width, width / aspect) / screen;
  const glm::vec2 low =
      glm::clamp(_layout.panelCenter - size * 0.5f, glm::vec2(0.0f), glm::vec2(1.0f) - size);
  return glm::vec4(low, size);
}

void XRayScreen::Start() {
  MatchManager* hub = engine::FindObjectOfType<MatchManager>();
  auto* camera = GetGameObject().GetComponent<engine::Camera>();
  if (hub != nullptr && camera != nullptr) {
    camera->SetEnabled(false);
    _subscriptions.Add<&XRayScreen::OnLevelStarted>(hub->LevelStarted, this);
  }
}

void XRayScreen::OnLevelStarted(const LevelDataPtr& /*level*/) {
  if (auto* camera = GetGameObject().GetComponent<engine::Camera>()) {
    camera->SetEnabled(true);
  }
}

void XRayScreen::LateUpdate() {
  // The view and the panel are the drawing's alone.
  if (!engine::Screen::Shown()) {
    return;
  }
  auto* camera = GetGameObject().GetComponent<engine::Camera>();
  if (camera == nullptr) {
    return;
  }

  // The vertical angle that shows the view's depth at the focus; its width follows from the
  // panel's proportions.
  const float fieldOfView =
      2.0f * std::atan(_layout.view.y * 0.5f / _layout.height) * 180.0f / 3.14159265f;
  camera->SetFieldOfView(fieldOfView);
  const glm::vec2 screen(static_cast<float>(engine::Screen::Width()),
                         static_cast<float>(engine::Screen::Height()));
  camera->SetScreenRect(PanelFor(screen));
}

}  // namespace Game
