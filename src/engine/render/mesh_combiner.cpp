/*
 * Bakes placed parts into one growing set of vertex arrays, with a separate index list per slot,
 * and joins those lists at the end. Append can run many times; Build copies what has been
 * gathered, so more parts may follow it.
 */
#include "engine/render/mesh_combiner.hpp"

#include <stdexcept>

namespace engine {

void MeshCombiner::Append(const Mesh& part, const glm::mat4& placement, int subMesh) {
  if (subMesh < 0) {
    throw std::invalid_argument("a sub-mesh index cannot be negative");
  }
  // Slots skipped over get empty lists, so sub-mesh numbers still equal slot numbers: using slot 2
  // alone gives three sub-meshes, two of them without indices.
  if (static_cast<size_t>(subMesh) >= _indices.size()) {
    _indices.resize(static_cast<size_t>(subMesh) + 1);
  }
  // Taken before this part's vertices go in: with 24 already held, its index 5 becomes 29.
  const auto first = static_cast<uint32_t>(_vertices.size());
  // The inverse transpose keeps normals perpendicular to their surface under uneven scale; it
  // needs an invertible placement.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
  // A mirroring placement turns the winding inside out; swap two corners to keep it.
  const bool mirrored = glm::determinant(glm::mat3(placement)) < 0.0f;
  const auto& vertices = part.Vertices();
  for (size_t i = 0; i < vertices.size(); ++i) {
    _vertices.push_back(glm::vec3(placement * glm::vec4(vertices[i], 1.0f)));
    const glm::vec3 n = part.Normals().empty() ? glm::vec3(0, 1, 0) : part.Normals()[i];
    _normals.push_back(glm::normalize(normalMatrix * n));
    _uvs.push_back(part.Uvs().empty() ? glm::vec2(0.0f) : part.Uvs()[i]);
  }
  auto& target = _indices[static_cast<size_t>(subMesh)];
  const auto& indices = part.Indices();
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    target.push_back(first + indices[t]);
    target.push_back(first + indices[mirrored ? t + 2 : t + 1]);
    target.push_back(first + indices[mirrored ? t + 1 : t + 2]);
  }
}

std::shared_ptr<Mesh> MeshCombiner::Build(const std::string& name) const {
  std::vector<uint32_t> indices;
  std::vector<SubMesh> subMeshes;
  for (const auto& list : _indices) {
    subMeshes.push_back(
        {static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(list.size())});
    indices.insert(indices.end(), list.begin(), list.end());
  }
  auto mesh = std::make_shared<Mesh>(name);
  mesh->SetGeometry(_vertices, _normals, _uvs, std::move(indices), std::move(subMeshes));
  return mesh;
}

}  // namespace engine
