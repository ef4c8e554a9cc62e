#pragma once

#include "content/scene/actors_description.hpp"
#include "engine/engine.hpp"

namespace content {

// Builds the scene actors into the scene being built, after the stage: the lamps' views on the
// stage's lamp solids and lights with their controller, and the worker with its controller.
void BuildActors(engine::Engine& engine, const ActorsDescription& actors);

}  // namespace content
