/*
 * Keeps one OpenGL texture for each engine texture in use, keyed by the engine object's address.
 * Get uploads on demand through Upload, which also makes the smaller levels, and Sweep drops
 * entries whose engine texture is gone. Entries hold only weak references, so the cache does not
 * keep a texture alive. Creating, fetching, sweeping and destroying all need the OpenGL context
 * current.
 */
#include "platform/gl/gl_texture_cache.hpp"

#include "platform/gl/gl_api.hpp"

#include <algorithm>

#include "platform/gl/mip_chain.hpp"

namespace gl {
namespace {

// scratch holds the smaller levels, built on the CPU.
void Upload(const engine::Texture& texture, unsigned id, std::vector<uint8_t>& scratch) {
  // The texture stays bound to whichever unit is active, replacing what was bound there.
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The engine's rows run from the bottom up, as OpenGL's do.
  int width = texture.Width();
  int height = texture.Height();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.Pixels().data());
  // Every level down to 1 x 1; the second half of scratch takes the level being made.
  const size_t levelBytes = static_cast<size_t>(std::max(width / 2, 1)) *
                            static_cast<size_t>(std::max(height / 2, 1)) * 4;
  // Scratch only grows, and must do so before the pointers below are taken, since a resize can
  // move it.
  if (scratch.size() < levelBytes * 2) {
    scratch.resize(levelBytes * 2);
  }
  const uint8_t* source = texture.Pixels().data();
  uint8_t* halves[2] = {scratch.data(), scratch.data() + levelBytes};
  // The halves swap roles so that a level is never written over its own source: level 1 goes to
  // the second, level 2 to the first. A 5 x 3 texture gives 2 x 1, then 1 x 1; a 1 x 1 texture
  // skips the loop.
  for (int level = 1; width > 1 || height > 1; ++level) {
    uint8_t* target = halves[level % 2];
    HalveRgba(source, width, height, target);
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 target);
    source = target;
  }
  const bool point = texture.Filter() == engine::TextureFilter::Point;
  const GLint minify =
      texture.BlendsMipLevels() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  // Point filtering reads level 0 alone. The other filters need the complete chain made above.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
  const GLint wrap = texture.Wrap() == engine::TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

GlTextureCache::GlTextureCache() {
  glGenTextures(1, &_white);
  glBindTexture(GL_TEXTURE_2D, _white);
  const unsigned char white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // OpenGL's default minifying filter expects smaller levels; with only one level the texture
  // would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
  for (auto& [texture, entry] : _entries) {
    glDeleteTextures(1, &entry.id);
  }
  glDeleteTextures(1, &_white);
}

unsigned GlTextureCache::Get(const std::shared_ptr<engine::Texture>& texture) {
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
    return _white;
  }
  auto [it, added] = _entries.try_emplace(texture.get());
  Entry& entry = it->second;
  // An expired owner means a new texture now lives at a freed one's address, where equal versions
  // would prove nothing. The OpenGL name is kept and its contents are replaced.
  if (added || entry.owner.expired() || entry.version != texture->Version()) {
    if (entry.id == 0) {
      glGenTextures(1, &entry.id);
    }
    entry.owner = texture;
    entry.version = texture->Version();
    Upload(*texture, entry.id, _scratch);
  }
  return entry.id;
}

// Names handed out earlier for textures that have since died are invalid after this.
void GlTextureCache::Sweep() {
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (it->second.owner.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace gl
