#pragma once

#include "content/scene/stage_description.hpp"
#include "engine/engine.hpp"

namespace content {

// Builds the stage into the scene being built: its ambient light into the engine's render
// settings, the main camera (tagged "MainCamera", drawing everything but the X-ray layer), the
// X-ray camera over the scanner's screen (drawing only that layer), lights, belts under the
// conveyor's paths and the decor.
void BuildStage(engine::Engine& engine, const StageDescription& stage);

}  // namespace content
