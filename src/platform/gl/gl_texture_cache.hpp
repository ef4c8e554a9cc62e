#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.hpp"

namespace gl {

// GPU copies of the engine's textures, uploaded on first use and again when a texture's version
// changes; a white picture stands in for a missing one.
class GlTextureCache {
 public:
  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // The texture name to bind; the white one for nullptr.
  unsigned Get(const std::shared_ptr<engine::Texture>& texture);
  unsigned White() const { return _white; }
  void Sweep();
  size_t Count() const { return _entries.size(); }

 private:
  struct Entry {
    std::weak_ptr<engine::Texture> owner;
    uint64_t version = 0;
    unsigned id = 0;
  };

  std::unordered_map<const engine::Texture*, Entry> _entries;
  unsigned _white = 0;
  std::vector<uint8_t> _scratch;
};

}  // namespace gl
