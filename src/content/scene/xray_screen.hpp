#pragma once

#include "engine/component.hpp"
#include "engine/render/bounds.hpp"

namespace content {

// Keeps the X-ray camera (on this object, a child of the main camera) looking exactly as the
// main camera does, and limits it to the screen rectangle around the scanner's box, so the X-ray
// layer shows only inside the scanner.
class XRayScreen : public engine::Component {
 public:
  using Component::Component;

  void Init(const engine::Bounds& screen) { _screen = screen; }
  const engine::Bounds& Screen() const { return _screen; }

 protected:
  void LateUpdate() override;

 private:
  engine::Bounds _screen;
};

}  // namespace content
