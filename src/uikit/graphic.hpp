#pragma once

#include <glm/glm.hpp>

#include "engine/component.hpp"

namespace uikit {

// Something a canvas draws in its element's rectangle: a picture or a label.
class Graphic : public engine::Component {
 public:
  using Component::Component;

  glm::vec4 Color() const { return _color; }
  void SetColor(const glm::vec4& color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  // Whether a press on it reaches the receiver above it (and stops there).
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool value) { _raycastTarget = value; }

 private:
  glm::vec4 _color{1.0f};
  bool _raycastTarget = true;
};

}  // namespace uikit
