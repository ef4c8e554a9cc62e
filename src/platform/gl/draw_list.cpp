#include "platform/gl/draw_list.hpp"

#include <algorithm>

#include <glm/gtx/norm.hpp>

#include "engine/game_object.hpp"

namespace gl {
namespace {

int GroupOf(int queue) {
  if (DrawList::IsOpaqueQueue(queue)) {
    return 0;
  }
  return queue < DrawList::kOverlayFirst ? 1 : 2;
}

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
  const int groupA = GroupOf(a.queue);
  const int groupB = GroupOf(b.queue);
  if (groupA != groupB) {
    return groupA < groupB;
  }
  if (a.queue != b.queue) {
    return a.queue < b.queue;
  }
  if (a.distance != b.distance) {
    // Opaque near first (fewer overdrawn pixels); blended far first (so blending is right).
    return groupA == 0 ? a.distance < b.distance : a.distance > b.distance;
  }
  return a.order < b.order;
}

// Opaque geometry is ordered by its farthest corner: a floor or a wall whose centre lies near the
// eye still lies behind what stands on it, and drawn after it its covered pixels fail the depth
// test before they are shaded.
float FarthestCorner(const glm::vec3& eye, const engine::Bounds& bounds) {
  const glm::vec3 reach = glm::max(glm::abs(eye - bounds.Min()), glm::abs(eye - bounds.Max()));
  return glm::length2(reach);
}

}  // namespace

void DrawList::Build(const engine::Camera& camera,
                     const std::vector<engine::Renderer*>& renderers) {
  _items.clear();
  const glm::vec3 eye = camera.GetTransform().Position();
  uint32_t order = 0;
  for (const engine::Renderer* renderer : renderers) {
    const auto* meshRenderer = dynamic_cast<const engine::MeshRenderer*>(renderer);
    if (meshRenderer == nullptr || !meshRenderer->GetMesh() || !renderer->IsVisibleTo(camera)) {
      continue;
    }
    const engine::Bounds bounds = renderer->WorldBounds();
    const float centre = glm::distance2(eye, bounds.Center());
    const float farthest = FarthestCorner(eye, bounds);
    const int slots = std::min(meshRenderer->GetMesh()->SubMeshCount(), renderer->MaterialCount());
    for (int slot = 0; slot < slots; ++slot) {
      const engine::Material* material = renderer->SharedMaterial(slot).get();
      if (material == nullptr) {
        continue;
      }
      const int queue = material->RenderQueue();
      _items.push_back(DrawItem{meshRenderer, material, slot, queue,
                                IsOpaqueQueue(queue) ? farthest : centre, order++});
    }
  }
  std::sort(_items.begin(), _items.end(), DrawsBefore);
}

}  // namespace gl
