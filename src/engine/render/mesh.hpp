#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/bounds.hpp"

namespace engine {

// A run of the index list drawn with one material slot of a renderer.
struct SubMesh {
  uint32_t indexStart = 0;
  uint32_t indexCount = 0;
};

// Triangle geometry: per-vertex positions, normals and texture coordinates, and triangles as
// index triples split into sub-meshes. Meshes are shared between renderers (std::shared_ptr).
class Mesh {
 public:
  explicit Mesh(std::string name = {}) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  const std::vector<glm::vec3>& Vertices() const { return _vertices; }
  const std::vector<glm::vec3>& Normals() const { return _normals; }
  const std::vector<glm::vec2>& Uvs() const { return _uvs; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  const std::vector<SubMesh>& SubMeshes() const { return _subMeshes; }
  int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
  // The box around every vertex, in the mesh's own space.
  const Bounds& LocalBounds() const { return _bounds; }
  // Grows on every change, so a backend knows when to upload again.
  uint64_t Version() const { return _version; }

  // Replaces the geometry. normals and uvs are empty or one per vertex; subMeshes cover indices
  // (one sub-mesh over all indices when empty). Throws std::invalid_argument on a mismatch.
  void SetGeometry(std::vector<glm::vec3> vertices, std::vector<glm::vec3> normals,
                   std::vector<glm::vec2> uvs, std::vector<uint32_t> indices,
                   std::vector<SubMesh> subMeshes = {});
  void RecalculateBounds();

 private:
  std::string _name;
  std::vector<glm::vec3> _vertices;
  std::vector<glm::vec3> _normals;
  std::vector<glm::vec2> _uvs;
  std::vector<uint32_t> _indices;
  std::vector<SubMesh> _subMeshes;
  Bounds _bounds;
  uint64_t _version = 0;
};

}  // namespace engine
