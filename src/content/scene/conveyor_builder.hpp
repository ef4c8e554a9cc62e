#pragma once

#include "content/scene/conveyor_layout.hpp"

namespace engine {
class Engine;
}  // namespace engine

namespace Game {
class PathSettings;
}  // namespace Game

namespace content {

// Builds the layout into the scene being made: an object per line with its ConveyorLine, a child
// per point with its PathPoint at the point's position, and the PathSettings naming the lines.
Game::PathSettings& BuildConveyor(engine::Engine& engine, const ConveyorLayout& layout);

}  // namespace content
