#pragma once

#include "engine/component.hpp"
#include "engine/render/bounds.hpp"

namespace content {

// The scanner's screen: keeps the X-ray camera on this object hovering over the scanner, looking
// straight down into it, and shows its picture in the rectangle that the scanner's box covers
// in the main camera's view, so the X-ray layer shows only on the scanner.
class XRayScreen : public engine::Component {
 public:
  using Component::Component;

  // The X-ray camera stands height above focus, looking down at it with fieldOfView degrees.
  void Init(const engine::Bounds& screen, const glm::vec3& focus, float height, float fieldOfView);
  const engine::Bounds& Screen() const { return _screen; }

 protected:
  void LateUpdate() override;

 private:
  engine::Bounds _screen;
  float _fieldOfView = 30.0f;
};

}  // namespace content
