#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.hpp"

namespace engine {

// Joins meshes into one, each part placed by a matrix and drawn by a chosen sub-mesh (so by a
// chosen material slot of the renderer). Sub-meshes come out in slot order, 0 to the highest used.
class MeshCombiner {
 public:
  void Append(const Mesh& part, const glm::mat4& placement, int subMesh);
  int SubMeshCount() const { return static_cast<int>(_indices.size()); }
  std::shared_ptr<Mesh> Build(const std::string& name) const;

 private:
  std::vector<glm::vec3> _vertices;
  std::vector<glm::vec3> _normals;
  std::vector<glm::vec2> _uvs;
  std::vector<std::vector<uint32_t>> _indices;  // per sub-mesh
};

}  // namespace engine
