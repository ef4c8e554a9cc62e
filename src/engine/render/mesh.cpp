/*
 * Checks new geometry as a whole, then takes it over, measures its box and raises the version. The
 * checks all come before the first member is assigned, so a call that throws on bad input leaves
 * the mesh as it was.
 */
#include "engine/render/mesh.hpp"

#include <stdexcept>

namespace engine {

void Mesh::SetGeometry(std::vector<glm::vec3> vertices, std::vector<glm::vec3> normals,
                       std::vector<glm::vec2> uvs, std::vector<uint32_t> indices,
                       std::vector<SubMesh> subMeshes) {
  const size_t count = vertices.size();
  if ((!normals.empty() && normals.size() != count) || (!uvs.empty() && uvs.size() != count)) {
    throw std::invalid_argument("mesh \"" + _name + "\": normals and uvs need one per vertex");
  }
  if (indices.size() % 3 != 0) {
    throw std::invalid_argument("mesh \"" + _name + "\": indices are not whole triangles");
  }
  for (uint32_t index : indices) {
    if (index >= count) {
      throw std::invalid_argument("mesh \"" + _name + "\": an index is past the last vertex");
    }
  }
  if (subMeshes.empty()) {
    subMeshes.push_back({0, static_cast<uint32_t>(indices.size())});
  }
  for (const SubMesh& sub : subMeshes) {
    // Widened before adding, because a 32-bit sum can wrap: with a 64-bit size_t, a start of
    // 4294967295 and a count of 2 fail here instead of wrapping to 1 and passing.
    if (static_cast<size_t>(sub.indexStart) + sub.indexCount > indices.size()) {
      throw std::invalid_argument("mesh \"" + _name + "\": a sub-mesh runs past the indices");
    }
  }
  _vertices = std::move(vertices);
  _normals = std::move(normals);
  _uvs = std::move(uvs);
  _indices = std::move(indices);
  _subMeshes = std::move(subMeshes);
  RecalculateBounds();
  ++_version;
}

void Mesh::RecalculateBounds() {
  if (_vertices.empty()) {
    // front() below needs at least one vertex, so an empty mesh gets a default box.
    _bounds = Bounds();
    return;
  }
  glm::vec3 min = _vertices.front();
  glm::vec3 max = min;
  for (const glm::vec3& v : _vertices) {
    min = glm::min(min, v);
    max = glm::max(max, v);
  }
  _bounds = Bounds::FromMinMax(min, max);
}

}  // namespace engine
