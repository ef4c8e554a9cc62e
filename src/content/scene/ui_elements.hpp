#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/engine.hpp"

namespace uikit {
class Label;
class Picture;
}  // namespace uikit

namespace content {

// The pieces the screens are put together from, in the canvas's 1080 x 1920 units.

// Where the start menu's lowest piece (SETTINGS) is built, above the screen's bottom: the worker
// stands below the menu, in full view. Where the board of forbidden items comes lower, the menu
// slides down towards the worker and closes up (Game::StartMenuLayout).
inline constexpr float kStartMenuBottom = 740.0f;

// A child of parent with a rectangle of the given size, anchored and pivoted, at position.
engine::GameObject& Element(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                            glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size,
                            glm::vec2 position = glm::vec2(0.0f));
// A child of parent whose rectangle fills the parent's.
engine::GameObject& Stretched(engine::Engine& e, const std::string& name,
                              engine::GameObject& parent);
// A plain picture of one colour on object.
uikit::Picture& Fill(engine::GameObject& object, const glm::vec4& color);
// Localized text for a label: the label object gets a UILocalization with the key, which fills
// it when it starts.
void Localize(uikit::Label& label, const std::string& key);

}  // namespace content
