#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/mesh.hpp"

namespace gl {

// GPU copies of the engine's meshes: one vertex array per mesh, uploaded on first use and again
// when the mesh's version changes. Entries of meshes that are gone are freed by Sweep.
class GlMeshCache {
 public:
  struct Buffers {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
  };

  GlMeshCache();
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // The mesh's buffers, uploaded if needed; nullptr for a mesh without triangles. Valid until
  // the next call.
  const Buffers* Get(const std::shared_ptr<engine::Mesh>& mesh);
  void Sweep();
  size_t Count() const { return _entries.size(); }

 private:
  struct Entry {
    const engine::Mesh* key = nullptr;
    std::weak_ptr<engine::Mesh> owner;
    uint64_t version = 0;
    Buffers buffers;
  };
  void Upload(const engine::Mesh& mesh, Entry& entry);
  static void Free(Entry& entry);

  // Sorted by key, with room made up front: a mesh seen for the first time mid-level (a vehicle
  // driving into view) allocates nothing.
  std::vector<Entry> _entries;
  std::vector<float> _scratch;
};

}  // namespace gl
