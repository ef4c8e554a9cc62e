/*
 * Translates between layer names, indices and masks through one table, in which an empty string
 * marks a layer without a name. Lookups scan upwards from layer 0, so a name given to two layers
 * finds the lower one.
 */
#include "engine/render/layers.hpp"

#include <array>

namespace engine {
namespace {
// Per thread, like every engine's state (engine_state.hpp).
std::array<std::string, Layers::kCount>& Names() {
  static thread_local std::array<std::string, Layers::kCount> names = {"Default"};
  return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i) {
    // Without the test for empty, looking up "" would return the first unnamed layer.
    if (!names[static_cast<size_t>(i)].empty() && names[static_cast<size_t>(i)] == name) {
      return i;
    }
  }
  return -1;
}

std::string Layers::LayerToName(int layer) {
  return layer >= 0 && layer < kCount ? Names()[static_cast<size_t>(layer)] : std::string();
}

bool Layers::SetLayerName(int layer, std::string_view name) {
  if (layer < 0 || layer >= kCount) {
    return false;
  }
  Names()[static_cast<size_t>(layer)] = std::string(name);
  return true;
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    // An unknown name gives -1, which MaskOf turns into 0. Layers 0 and 3 together give 1 | 8 = 9.
    mask |= MaskOf(NameToLayer(name));
  }
  return mask;
}

}  // namespace engine
