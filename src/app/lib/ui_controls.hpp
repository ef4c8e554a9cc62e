#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ref.hpp"

namespace uikit {
class Button;
}
namespace Game {
class UILevelResults;
class UIStartMenu;
}  // namespace Game

namespace app {

// Where a finger would press the game's controls: the centre of the control's rectangle on the
// current screen, or nothing while the control is absent, switched off, covered, or not taking
// presses (a window still fading in).
std::optional<glm::vec2> PressPoint(const uikit::Button* button);
// The start menu's start control.
std::optional<glm::vec2> StartControl();
// The same, of menus found before (see ResultsControl).
using StartMenus = std::vector<engine::Ref<Game::UIStartMenu>>;
StartMenus FindStartMenus();
std::optional<glm::vec2> StartControl(const StartMenus& menus);
// The results window's next-level button.
std::optional<glm::vec2> ResultsControl();
// The same, of windows found before: the scene makes its results window once, while finding it
// walks every object.
using ResultsWindows = std::vector<engine::Ref<Game::UILevelResults>>;
ResultsWindows FindResultsWindows();
std::optional<glm::vec2> ResultsControl(const ResultsWindows& windows);

}  // namespace app
