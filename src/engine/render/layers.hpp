#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 render layers by name. A scene object is on one layer (GameObject::Layer); a camera
// draws the layers of its culling mask. Layer 0 is "Default", where every object starts; the
// game names the others it uses when it starts (the table is per thread, like every engine's
// state).
class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr uint32_t kEverything = 0xFFFFFFFFu;

  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // "" for a layer without a name or out of range.
  static std::string LayerToName(int layer);
  // Names a free layer; false when the layer is out of range.
  static bool SetLayerName(int layer, std::string_view name);
  // The mask of the named layers; unknown names add nothing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static uint32_t MaskOf(int layer) {
    return layer >= 0 && layer < kCount ? (1u << static_cast<uint32_t>(layer)) : 0u;
  }
};

}  // namespace engine
