/*
 * Moves an element by hand-set amounts or fits its anchors to a given area. Awake takes the first
 * way, and only when the safe area starts away from the screen's left or bottom edge.
 */
#include "game/ui/mobile_safe_area.hpp"

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "uikit/rect_transform.hpp"

namespace Game {

void MobileSafeArea::Awake() {
  const engine::ScreenRect area = engine::Engine::Current().GetInput().SafeArea();
  if (area.x > 0.0f || area.y > 0.0f) {
    ApplySafeArea();
  }
}

// The nudge is added to the current position, so a second call moves the element again; the
// offsets are set outright, and zero leaves them alone.
void MobileSafeArea::ApplySafeArea() {
  engine::Transform& transform = GetTransform();
  const glm::vec3 position = transform.LocalPosition();
  transform.SetLocalPosition(
      {position.x + SaveAreaHorizontal, position.y + SaveAreaVetical, position.z});
  auto* rect = GetGameObject().GetComponent<uikit::RectTransform>();
  if (rect == nullptr) {
    return;
  }
  if (SizeOffsetBottom > 0.0f) {
    rect->SetOffsetMin({rect->OffsetMin().x, SizeOffsetBottom});
  }
  if (SizeOffsetTop > 0.0f) {
    rect->SetOffsetMax({rect->OffsetMax().x, SizeOffsetTop});
  }
}

void MobileSafeArea::ApplySafeAreaAuto(const engine::ScreenRect& area) {
  auto* rect = GetGameObject().GetComponent<uikit::RectTransform>();
  const engine::InputState& input = engine::Engine::Current().GetInput();
  if (rect == nullptr || input.ScreenWidth() <= 0 || input.ScreenHeight() <= 0) {
    return;
  }
  const glm::vec2 screen(static_cast<float>(input.ScreenWidth()),
                         static_cast<float>(input.ScreenHeight()));
  // On a 1000 by 2000 screen, an area at (0, 100) sized 1000 by 1900 gives anchors (0, 0.05) and
  // (1, 1).
  rect->SetAnchorMin(glm::vec2(area.x, area.y) / screen);
  rect->SetAnchorMax(glm::vec2(area.x + area.width, area.y + area.height) / screen);
}

}  // namespace Game
