/*
 * Keeps the list of enabled cameras and converts between world space and screen pixels. OnEnable
 * and OnDisable edit a list in the current engine's state, which Main and AllCameras read. The
 * conversions read the transform, lens and pixel size afresh on each call, so nothing is cached
 * that a setter would have to refresh.
 */
#include "engine/render/camera.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"

namespace engine {
namespace {
std::vector<Camera*>& Registry() {
  return Engine::Current().State().cameras;
}
}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : Registry()) {
    if (camera->GetGameObject().CompareTag("MainCamera")) {
      return camera;
    }
  }
  return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() {
  return Registry();
}

void Camera::ResetAspect() {
  _aspectSet = false;
  _aspect = static_cast<float>(_pixelWidth) / static_cast<float>(std::max(_pixelHeight, 1));
}

// Sizes are raised to at least 1, so neither the aspect nor ScreenToWorldPoint divides by zero. An
// aspect set by hand stays until ResetAspect.
void Camera::SetPixelSize(int width, int height) {
  _pixelWidth = std::max(width, 1);
  _pixelHeight = std::max(height, 1);
  if (!_aspectSet) {
    _aspect = static_cast<float>(_pixelWidth) / static_cast<float>(_pixelHeight);
  }
}

glm::ivec4 Camera::ScreenRectPixels(glm::ivec2 targetSize) const {
  const glm::vec4 rect = glm::clamp(_screenRect, glm::vec4(0.0f), glm::vec4(1.0f));
  const glm::vec2 size(targetSize);
  // The low edge rounds down and the high edge up, so a partly covered pixel belongs to the
  // rectangle: on a target 101 wide, x 0.5 and width 0.5 give pixels 50 to 101, a width of 51. The
  // four fractions are clamped one by one, so x + width can still pass 1; the min with targetSize
  // cuts that off.
  const glm::ivec2 low(glm::floor(glm::vec2(rect.x, rect.y) * size));
  const glm::ivec2 high(glm::ceil(glm::vec2(rect.x + rect.z, rect.y + rect.w) * size));
  const glm::ivec2 extent = glm::max(glm::min(high, targetSize) - low, glm::ivec2(0));
  return glm::ivec4(low, extent);
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  // Built from position and rotation alone, so the object's scale does not stretch the view.
  const glm::mat4 world =
      glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
  // The engine's axes are left-handed (+z forward); mirroring z gives OpenGL's -z forward.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const {
  return glm::perspective(glm::radians(_fieldOfView), _aspect, _near, _far);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = ProjectionMatrix() * view;
  // A point in the plane through the camera has w 0, and the small divisor keeps the result
  // finite. Behind the camera w is negative, which mirrors x and y; a negative z in the result
  // tells such points apart.
  const float w = clip.w != 0.0f ? clip.w : 1e-6f;
  const glm::vec2 ndc = glm::vec2(clip) / w;
  return glm::vec3((ndc.x + 1.0f) * 0.5f * static_cast<float>(_pixelWidth),
                   (ndc.y + 1.0f) * 0.5f * static_cast<float>(_pixelHeight), -view.z);
}

Camera::ScreenBox Camera::ScreenBoxOf(const Bounds& bounds, const glm::mat4& toWorld) const {
  ScreenBox box;
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 of corner pick the side on x, y and z: corner 5 is (1, -1, 1).
    const glm::vec3 offset((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                           (corner & 4) ? 1.0f : -1.0f);
    const glm::vec3 local = bounds.Center() + offset * bounds.Extents();
    const glm::vec2 at(WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(local, 1.0f))));
    box.min = glm::min(box.min, at);
    box.max = glm::max(box.max, at);
  }
  return box;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const glm::vec2 ndc(screen.x / static_cast<float>(_pixelWidth) * 2.0f - 1.0f,
                      screen.y / static_cast<float>(_pixelHeight) * 2.0f - 1.0f);
  // Undoes WorldToScreenPoint. With a field of view of 60 degrees tanHalf is about 0.577, so the
  // top edge at distance 10 lies 5.77 units above the axis. The local point uses the engine's +z
  // forward, so z is not mirrored here.
  const float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
  const glm::vec3 local(ndc.x * tanHalf * _aspect * screen.z, ndc.y * tanHalf * screen.z, screen.z);
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * local;
}

bool Camera::CanSee(const Bounds& bounds) const {
  const glm::mat4 m = ProjectionMatrix() * ViewMatrix();
  // glm indexes by column first, so the rows are gathered by hand. A clip-space point is inside
  // when x, y and z each lie between -w and w; row3 plus or minus another row is one such limit as
  // a plane whose positive side is inside. The planes are not normalised, as only the sign is
  // tested.
  const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  const glm::vec4 planes[6] = {row3 + row0, row3 - row0, row3 + row1,
                               row3 - row1, row3 + row2, row3 - row2};
  const glm::vec3 center = bounds.Center();
  const glm::vec3 extents = bounds.Extents();
  for (const glm::vec4& plane : planes) {
    const glm::vec3 normal(plane);
    // The corner farthest along the plane's inner side decides.
    const float reach = glm::dot(glm::abs(normal), extents);
    // Only a box wholly outside a single plane is rejected; one that lies past a corner of the
    // view but crosses the planes there still counts as seen.
    if (glm::dot(normal, center) + plane.w + reach < 0.0f) {
      return false;
    }
  }
  return true;
}

void Camera::OnEnable() {
  Registry().push_back(this);
}

void Camera::OnDisable() {
  auto& list = Registry();
  // Erasing keeps the order of the rest, on which Main's choice of the first tagged camera
  // depends.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Copies field by field, so a new setting must be added here or clones get its default.
Component* Camera::CloneInto(GameObject& target) const {
  auto* clone = target.AddComponent<Camera>();
  clone->_fieldOfView = _fieldOfView;
  clone->_aspect = _aspect;
  clone->_aspectSet = _aspectSet;
  clone->_near = _near;
  clone->_far = _far;
  clone->_clear = _clear;
  clone->_background = _background;
  clone->_cullingMask = _cullingMask;
  clone->_depth = _depth;
  clone->_screenRect = _screenRect;
  clone->_pixelWidth = _pixelWidth;
  clone->_pixelHeight = _pixelHeight;
  return clone;
}

}  // namespace engine
