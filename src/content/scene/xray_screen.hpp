#pragma once

#include "content/scene/stage_description.hpp"
#include "engine/component.hpp"

namespace content {

// The scanner's screen: keeps the X-ray camera on this object hovering over the scanner, looking
// straight down into it, and shows its picture in a panel in the middle of the player's screen,
// as large as the stage allows, so the items read at a glance on a phone held upright. The
// panel follows the screen's size; the main camera's view does not move it.
class XRayScreen : public engine::Component {
 public:
  using Component::Component;

  void Init(const StageXRay& xRay);
  const StageXRay& Description() const { return _xRay; }
  // The panel for a screen of that size in pixels: x, y, width, height in shares of the screen.
  glm::vec4 PanelFor(glm::vec2 screen) const;

 protected:
  void LateUpdate() override;

 private:
  StageXRay _xRay;
};

}  // namespace content
