#include "app/lib/ui_controls.hpp"

#include "engine/engine.hpp"
#include "game/ui/ui_level_results.hpp"
#include "game/ui/ui_start_menu.hpp"
#include "uikit/button.hpp"
#include "uikit/pointer_router.hpp"
#include "uikit/rect_transform.hpp"

namespace app {

std::optional<glm::vec2> PressPoint(const uikit::Button* button) {
  if (button == nullptr || !button->IsActiveAndEnabled()) {
    return std::nullopt;
  }
  auto* rect = button->GetGameObject().GetComponent<uikit::RectTransform>();
  if (rect == nullptr) {
    return std::nullopt;
  }
  // The router lays the canvases out for the current screen before it looks.
  uikit::PointerRouter& router = uikit::PointerRouter::Current();
  router.ReceiverAt(glm::vec2(0.0f));
  const glm::vec2 center = rect->ScreenCenter();
  if (router.ReceiverAt(center) != button) {
    return std::nullopt;
  }
  return center;
}

std::optional<glm::vec2> StartControl() {
  return StartControl(FindStartMenus());
}

// Found without creating: a scene still loading has none. The registered one first, which
// spares a walk over every object.
StartMenus FindStartMenus() {
  if (Game::UIStartMenu* menu = Game::UIStartMenu::FindInstance()) {
    return {menu};
  }
  return {};
}

std::optional<glm::vec2> StartControl(const StartMenus& menus) {
  for (const engine::Ref<Game::UIStartMenu>& ref : menus) {
    if (const Game::UIStartMenu* menu = ref.Get()) {
      if (auto point = PressPoint(menu->button.Get())) {
        return point;
      }
    }
  }
  return std::nullopt;
}

std::optional<glm::vec2> ResultsControl() {
  return ResultsControl(FindResultsWindows());
}

ResultsWindows FindResultsWindows() {
  // A window the singleton made for want of one is no results window.
  if (auto* window = dynamic_cast<Game::UILevelResults*>(Game::UILevelResults::FindInstance())) {
    return {window};
  }
  return {};
}

std::optional<glm::vec2> ResultsControl(const ResultsWindows& windows) {
  for (const engine::Ref<Game::UILevelResults>& window : windows) {
    if (const Game::UILevelResults* results = window.Get()) {
      if (auto point = PressPoint(results->nextLevelButton.Get())) {
        return point;
      }
    }
  }
  return std::nullopt;
}

}  // namespace app
