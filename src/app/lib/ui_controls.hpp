#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace uikit {
class Button;
}

namespace app {

// Where a finger would press the game's controls: the centre of the control's rectangle on the
// current screen, or nothing while the control is absent, switched off, covered, or not taking
// presses (a window still fading in).
std::optional<glm::vec2> PressPoint(const uikit::Button* button);
// The start menu's start control.
std::optional<glm::vec2> StartControl();
// The results window's next-level button.
std::optional<glm::vec2> ResultsControl();

}  // namespace app
