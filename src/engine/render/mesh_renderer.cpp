/*
 * Clones a mesh renderer: material slots and overrides are copied, the mesh stays shared.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/game_object.hpp"

namespace engine {

Component* MeshRenderer::CloneInto(GameObject& target) const {
  auto* clone = target.AddComponent<MeshRenderer>();
  CopyRendererTo(*clone);
  clone->_mesh = _mesh;
  return clone;
}

}  // namespace engine
