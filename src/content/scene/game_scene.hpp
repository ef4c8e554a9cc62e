#pragma once

#include <functional>

#include "content/scene/game_content.hpp"
#include "engine/engine.hpp"

namespace content {

inline constexpr const char* kGameSceneName = "Game";

// Registers the game scene with the engine: the objects and components the editor would hold,
// wired to the given content. Every reload builds it afresh.
// `extra` runs last in every build, for what drives the game from outside (tools, tests).
void RegisterGameScene(engine::Engine& engine, GameContent content,
                       std::function<void(engine::Engine&)> extra = {});

}  // namespace content
