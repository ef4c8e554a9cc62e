/*
 * Saves the names of all render layers before setting new ones, and writes the saved names back on
 * destruction.
 */
#include "support/layer_names.hpp"

#include "content/scene/render_layers.hpp"

namespace test_support {

ScopedLayerNames::ScopedLayerNames() {
  Save();
  content::NameRenderLayers();
}

ScopedLayerNames::ScopedLayerNames(std::initializer_list<std::pair<int, std::string_view>> names) {
  Save();
  for (const auto& [layer, name] : names) {
    engine::Layers::SetLayerName(layer, name);
  }
}

ScopedLayerNames::~ScopedLayerNames() {
  // Goes over all layers, not just those named by the constructor, so names the test itself set
  // are undone too.
  for (int layer = 0; layer < engine::Layers::kCount; ++layer) {
    engine::Layers::SetLayerName(layer, _saved[static_cast<size_t>(layer)]);
  }
}

void ScopedLayerNames::Save() {
  for (int layer = 0; layer < engine::Layers::kCount; ++layer) {
    _saved[static_cast<size_t>(layer)] = engine::Layers::LayerToName(layer);
  }
}

}  // namespace test_support
