#pragma once

#include <array>

#include "game/conveyor/case_factory.hpp"

namespace content {

// A render layer of the project's settings: its number in the engine's table and its name.
struct RenderLayer {
  int index;
  const char* name;
};

// The scanner's views (the cases' twins and their items) are on the X-ray layer, which only the
// scanner's camera draws; the case factory finds it by the name it knows.
inline constexpr RenderLayer kXRayLayer{2, Game::CaseFactory::kXRayLayerName};
// Every layer the game's scene uses beyond the engine's "Default".
inline constexpr std::array kRenderLayers{kXRayLayer};

// Names the game's layers in the engine's table of this thread; reading the game's content does
// it before anything is put on a layer.
void NameRenderLayers();

}  // namespace content
