#pragma once

#include <glm/glm.hpp>

#include "engine/component.hpp"
#include "game/levels/level_data.hpp"

namespace Game {

// Where the scanner's screen looks and where it shows: the X-ray view, seen from height straight
// above focus (where a case waits for the player), fills a panel centred at panelCenter (shares
// of the screen's width and height, from the bottom left), as large as panelMaxSize allows
// (shares again), showing view (scene units across and along the belt) whole.
struct XRayScreenLayout {
  glm::vec3 focus{0.0f};
  float height = 4.0f;
  glm::vec2 view{1.2f, 0.8f};
  glm::vec2 panelCenter{0.5f};
  glm::vec2 panelMaxSize{0.9f, 0.5f};
};

// The scanner's screen: keeps the X-ray camera on this object hovering over the scanner, looking
// straight down into it, and shows its picture in a panel in the middle of the player's screen,
// as large as the stage allows, so the items read at a glance on a phone held upright. The
// panel follows the screen's size; the main camera's view does not move it. In a scene with the
// match's hub the panel shows from the level's start on: the start menu has the screen to itself.
class XRayScreen : public engine::Component {
 public:
  using Component::Component;

  void Init(const XRayScreenLayout& layout);
  // The panel for a screen of that size in pixels: x, y, width, height in shares of the screen.
  glm::vec4 PanelFor(glm::vec2 screen) const;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void OnLevelStarted(const LevelDataPtr& level);

  XRayScreenLayout _layout;
};

}  // namespace Game
