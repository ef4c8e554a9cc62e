#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace gl {

// One sub-mesh of a renderer with the material of its slot.
struct DrawItem {
  const engine::MeshRenderer* renderer = nullptr;
  const engine::Material* material = nullptr;
  int slot = 0;
  int queue = 0;
  // Squared distance from the camera to the renderer's world bounds: to their farthest corner
  // for opaque queues, to their centre for the others.
  float distance = 0.0f;
  uint32_t order = 0;
};

// What one camera draws, in drawing order: opaque queues (up to 2500) front to back by their
// farthest corner, then the
// transparent queues back to front, then queue 3002 and above (drawn over ordinary transparent
// geometry), also back to front. Lower queues go first within each group.
class DrawList {
 public:
  static constexpr int kOpaqueLast = 2500;
  static constexpr int kOverlayFirst = 3002;

  DrawList() { _items.reserve(1024); }

  // Renderers the camera sees: enabled and active, on a layer of its culling mask, in its view.
  void Build(const engine::Camera& camera, const std::vector<engine::Renderer*>& renderers);
  const std::vector<DrawItem>& Items() const { return _items; }

  static bool IsOpaqueQueue(int queue) { return queue <= kOpaqueLast; }

 private:
  std::vector<DrawItem> _items;
};

}  // namespace gl
