/*
 * Hangs the X-ray camera above the focus once, in Init, then on each LateUpdate fits its picture
 * to the part of the player's screen that the scanner's box covers in the main camera's view.
 */
#include "content/scene/xray_screen.hpp"

#include <algorithm>

#include "engine/game_object.hpp"
#include "engine/render/camera.hpp"

namespace content {

void XRayScreen::Init(const engine::Bounds& screen, const glm::vec3& focus, float height,
                      float fieldOfView) {
  _screen = screen;
  _fieldOfView = fieldOfView;
  engine::Transform& t = GetTransform();
  // The camera looks straight down, parallel to the world's up axis, so LookAt needs another up
  // vector to fix the roll.
  t.SetPosition(focus + glm::vec3(0.0f, height, 0.0f));
  // The far end of the scanner at the top of the picture, as the main camera shows it.
  t.LookAt(focus, glm::vec3(0.0f, 0.0f, -1.0f));
}

void XRayScreen::LateUpdate() {
  auto* camera = GetGameObject().GetComponent<engine::Camera>();
  const engine::Camera* main = engine::Camera::Main();
  if (camera == nullptr || main == nullptr || main == camera) {
    return;
  }
  camera->SetFieldOfView(_fieldOfView);
  const glm::vec3 min = _screen.Min();
  const glm::vec3 max = _screen.Max();
  // The limits start reversed so that the first corners set them.
  glm::vec2 low(1.0f);
  glm::vec2 high(0.0f);
  const glm::vec2 pixels(static_cast<float>(main->PixelWidth()),
                         static_cast<float>(main->PixelHeight()));
  // The three bits of corner pick max or min per axis: 5 (binary 101) is max x, min y, max z.
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 p((corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                      (corner & 4) != 0 ? max.z : min.z);
    const glm::vec3 screen = main->WorldToScreenPoint(p);
    if (screen.z <= 0.0f) {
      // A corner behind the camera: the box may cover anything.
      low = glm::vec2(0.0f);
      high = glm::vec2(1.0f);
      break;
    }
    const glm::vec2 fraction = glm::vec2(screen) / pixels;
    low = glm::min(low, fraction);
    high = glm::max(high, fraction);
  }
  low = glm::clamp(low, glm::vec2(0.0f), glm::vec2(1.0f));
  high = glm::clamp(high, glm::vec2(0.0f), glm::vec2(1.0f));
  // Low (0.25, 0.5) and high (0.75, 0.9) give the rectangle (0.25, 0.5, 0.5, 0.4).
  camera->SetScreenRect(glm::vec4(low, glm::max(high - low, glm::vec2(0.0f))));
}

}  // namespace content
