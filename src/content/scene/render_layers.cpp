/*
 * Gives each entry of kRenderLayers its name in the engine's layer table.
 */
#include "content/scene/render_layers.hpp"

#include "engine/render/layers.hpp"

namespace content {

void NameRenderLayers() {
  for (const RenderLayer& layer : kRenderLayers) {
    engine::Layers::SetLayerName(layer.index, layer.name);
  }
}

}  // namespace content
