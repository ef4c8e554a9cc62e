/*
 * Keeps OpenGL copies of meshes in a vector sorted by mesh address. Get finds or inserts the entry
 * by binary search and lets Upload interleave and send the data when the entry is new, its owner
 * is gone or the version differs. Sweep and the destructor release the OpenGL names through Free,
 * so both need the context to be current.
 */
#include "platform/gl/gl_mesh_cache.hpp"

#include <algorithm>

#include "platform/gl/gl_api.hpp"

namespace gl {
namespace {
constexpr int kFloatsPerVertex = 8;  // position, normal, texture coordinates
// Meshes of the game's scene and models, with room; vertices of the largest of them.
constexpr size_t kMeshRoom = 512;
constexpr size_t kVertexRoom = 4096;
}  // namespace

GlMeshCache::GlMeshCache() {
  _entries.reserve(kMeshRoom);
  // 4096 vertices of 8 floats make room for 32768 floats; a larger mesh grows the vector once and
  // the room stays.
  _scratch.reserve(kVertexRoom * kFloatsPerVertex);
}

GlMeshCache::~GlMeshCache() {
  for (Entry& entry : _entries) {
    Free(entry);
  }
}

const GlMeshCache::Buffers* GlMeshCache::Get(const std::shared_ptr<engine::Mesh>& mesh) {
  if (!mesh || mesh->Indices().empty()) {
    return nullptr;
  }
  const engine::Mesh* key = mesh.get();
  auto it = std::lower_bound(_entries.begin(), _entries.end(), key,
                             [](const Entry& e, const engine::Mesh* k) { return e.key < k; });
  const bool added = it == _entries.end() || it->key != key;
  if (added) {
    // Inserting moves the entries behind this place, so a pointer handed out earlier may then show
    // another mesh's buffers.
    it = _entries.insert(it, Entry{});
    it->key = key;
  }
  Entry& entry = *it;
  // A dead owner means the address was reused by a new mesh.
  if (added || entry.owner.expired() || entry.version != mesh->Version()) {
    entry.owner = mesh;
    Upload(*mesh, entry);
  }
  return &entry.buffers;
}

void GlMeshCache::Upload(const engine::Mesh& mesh, Entry& entry) {
  entry.version = mesh.Version();
  const auto& positions = mesh.Vertices();
  const auto& normals = mesh.Normals();
  const auto& uvs = mesh.Uvs();
  _scratch.resize(positions.size() * kFloatsPerVertex);
  for (size_t i = 0; i < positions.size(); ++i) {
    float* v = &_scratch[i * kFloatsPerVertex];
    // Normal and texture coordinate lists may be shorter than the positions: the rest point
    // straight up and use coordinate 0, 0.
    const glm::vec3 n = i < normals.size() ? normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec2 uv = i < uvs.size() ? uvs[i] : glm::vec2(0.0f);
    v[0] = positions[i].x;
    v[1] = positions[i].y;
    v[2] = positions[i].z;
    v[3] = n.x;
    v[4] = n.y;
    v[5] = n.z;
    v[6] = uv.x;
    v[7] = uv.y;
  }
  Buffers& b = entry.buffers;
  // The names are made once per entry; a changed mesh keeps them and glBufferData replaces their
  // contents.
  if (b.vertexArray == 0) {
    glGenVertexArrays(1, &b.vertexArray);
    glGenBuffers(1, &b.vertexBuffer);
    glGenBuffers(1, &b.indexBuffer);
  }
  glBindVertexArray(b.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, b.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_scratch.size() * sizeof(float)),
               _scratch.data(), GL_STATIC_DRAW);
  // The element buffer binding is stored in the vertex array, so it has to be made while that
  // array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(uint32_t)),
               mesh.Indices().data(), GL_STATIC_DRAW);
  // A vertex takes 8 * 4 = 32 bytes, with the normal at byte 12 and the texture coordinates at
  // byte 24.
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(6 * sizeof(float)));
  glBindVertexArray(0);
}

void GlMeshCache::Sweep() {
  // Dropping an Entry does not release its OpenGL names, so Free has to run before the vector lets
  // go of it.
  std::erase_if(_entries, [](Entry& entry) {
    if (!entry.owner.expired()) {
      return false;
    }
    Free(entry);
    return true;
  });
}

void GlMeshCache::Free(Entry& entry) {
  Buffers& b = entry.buffers;
  if (b.vertexArray != 0) {
    glDeleteVertexArrays(1, &b.vertexArray);
    glDeleteBuffers(1, &b.vertexBuffer);
    glDeleteBuffers(1, &b.indexBuffer);
  }
  b = Buffers{};
}

}  // namespace gl
