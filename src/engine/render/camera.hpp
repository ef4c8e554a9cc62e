#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.hpp"
#include "engine/render/bounds.hpp"
#include "engine/render/layers.hpp"

namespace engine {

enum class CameraClear : uint8_t { Skybox, SolidColor, DepthOnly, Nothing };

// A perspective view along the object's forward axis (+z). The backend sets the pixel size of
// what it draws into; the aspect follows it unless set by hand.
class Camera : public Component {
 public:
  using Component::Component;

  // The first enabled camera on an active object tagged "MainCamera", or nullptr.
  static Camera* Main();
  // Enabled cameras on active objects of live scenes, in the order they were enabled.
  static const std::vector<Camera*>& AllCameras();

  // Vertical, in degrees.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  // Width divided by height.
  float Aspect() const { return _aspect; }
  void SetAspect(float aspect) {
    _aspect = aspect;
    _aspectSet = true;
  }
  void ResetAspect();
  float NearClipPlane() const { return _near; }
  void SetNearClipPlane(float distance) { _near = distance; }
  void SetFarClipPlane(float distance) { _far = distance; }
  CameraClear ClearFlags() const { return _clear; }
  void SetClearFlags(CameraClear clear) { _clear = clear; }
  glm::vec4 BackgroundColor() const { return _background; }
  void SetBackgroundColor(const glm::vec4& color) { _background = color; }
  uint32_t CullingMask() const { return _cullingMask; }
  void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
  // Cameras draw in increasing depth, later ones over earlier ones.
  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  // The part of the target it draws into, (x, y, width, height) as fractions from the bottom
  // left: its whole picture is fitted into that rectangle (the backend gives it the rectangle's
  // pixel size, so the aspect follows), and the rest of the target is left alone.
  glm::vec4 ScreenRect() const { return _screenRect; }
  void SetScreenRect(const glm::vec4& rect) { _screenRect = rect; }
  // The rectangle's pixels inside a target of targetSize: its lower left corner and its size.
  glm::ivec4 ScreenRectPixels(glm::ivec2 targetSize) const;
  int PixelWidth() const { return _pixelWidth; }
  int PixelHeight() const { return _pixelHeight; }
  void SetPixelSize(int width, int height);

  // Camera space for a right-handed, -z forward projection (what OpenGL expects).
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;
  // Pixels from the bottom left; z is the distance in front of the camera.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // A point at distance screen.z in front of the camera, under the pixel (screen.x, screen.y).
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // Whether any part of the box lies inside the view.
  bool CanSee(const Bounds& bounds) const;
  // The screen rectangle, in pixels from the bottom left, this camera shows a box in: around its
  // eight corners once toWorld has placed them.
  struct ScreenBox {
    glm::vec2 min{1e9f};
    glm::vec2 max{-1e9f};
  };
  ScreenBox ScreenBoxOf(const Bounds& bounds, const glm::mat4& toWorld = glm::mat4(1.0f)) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  Component* CloneInto(GameObject& target) const override;

 private:
  float _fieldOfView = 60.0f;
  float _aspect = 9.0f / 16.0f;
  bool _aspectSet = false;
  float _near = 0.3f;
  float _far = 1000.0f;
  CameraClear _clear = CameraClear::SolidColor;
  glm::vec4 _background{0.19f, 0.3f, 0.47f, 1.0f};
  uint32_t _cullingMask = Layers::kEverything;
  float _depth = 0.0f;
  glm::vec4 _screenRect{0.0f, 0.0f, 1.0f, 1.0f};
  int _pixelWidth = 1080;
  int _pixelHeight = 1920;
};

}  // namespace engine
