#pragma once

#include <string>

#include "engine/engine.hpp"

namespace content {

// The click sound and the light tap beside every button under root.
void AddButtonFeedback(engine::GameObject& root);

// The settings screen on a canvas of its own over the interface (closed at start), and the
// button that opens it, placed on the start menu (or, without one, at the same place on the
// settings canvas; either way it goes when the level starts).
void BuildSettingsPanel(engine::Engine& engine, engine::GameObject* startMenu);

}  // namespace content
