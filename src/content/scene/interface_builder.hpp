#pragma once

#include "engine/engine.hpp"

namespace content {

// Builds the interface into the scene being built, laid out for a portrait screen: the canvas
// "MainMenu" (level bar, start menu with its overlay, results window) and, in the hall, the
// hint panel and the floating money text. Returns the start menu's object, for what else goes on
// the start screen.
engine::GameObject& BuildInterface(engine::Engine& engine);

}  // namespace content
