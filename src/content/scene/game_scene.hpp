#pragma once

#include "content/config/configuration.hpp"
#include "engine/engine.hpp"

namespace content {

inline constexpr const char* kGameSceneName = "Game";

// Registers the game scene with the engine: the objects and components the editor would hold,
// wired to the given configuration. Every reload builds it afresh.
// `extra` runs last in every build, for what drives the game from outside (tools, tests).
void RegisterGameScene(engine::Engine& engine, Configuration configuration,
                       std::function<void(engine::Engine&)> extra = {});

}  // namespace content
