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
    const float distance = glm::distance2(eye, renderer->WorldBounds().Center());
    const int slots = std::min(meshRenderer->GetMesh()->SubMeshCount(), renderer->MaterialCount());
    for (int slot = 0; slot < slots; ++slot) {
      const engine::Material* material = renderer->SharedMaterial(slot).get();
      if (material == nullptr) {
        continue;
      }
      _items.push_back(
          DrawItem{meshRenderer, material, slot, material->RenderQueue(), distance, order++});
    }
  }
  std::sort(_items.begin(), _items.end(), DrawsBefore);
}

}  // namespace gl
