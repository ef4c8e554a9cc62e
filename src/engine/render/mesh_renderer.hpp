#pragma once

#include <memory>

#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// Draws a mesh: sub-mesh i with material slot i.
class MeshRenderer : public Renderer {
 public:
  using Renderer::Renderer;

  const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
  // The mesh's own bounds; an empty box at the origin without a mesh.
  Bounds LocalBounds() const override { return _mesh ? _mesh->LocalBounds() : Bounds(); }

 protected:
  Component* CloneInto(GameObject& target) const override;

 private:
  std::shared_ptr<Mesh> _mesh;
};

}  // namespace engine
