/*
 * Visits the renderers once, at start, so those added later keep their own queue.
 */
#include "game/actors/x_ray_tool.hpp"

#include <vector>

#include "engine/game_object.hpp"
#include "engine/render/renderer.hpp"

namespace Game {

void XRayTool::Start() {
  std::vector<engine::Renderer*> renderers;
  GetGameObject().GetComponentsInChildren(renderers, true);
  for (engine::Renderer* renderer : renderers) {
    // Changes slot 0 alone and skips a renderer without a material there.
    if (engine::Material* own = renderer->GetMaterial(0)) {
      own->SetRenderQueue(kRenderQueue);
    }
  }
}

}  // namespace Game
