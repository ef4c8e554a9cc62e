#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/gl/font_atlas.hpp"
#include "platform/gl/gl_program.hpp"

namespace gl {

enum class TextAlign { Left, Center, Right };

// Flat 2D drawing over the scene in screen pixels (origin bottom left): text in one font and
// filled rectangles. Filled anew every frame; what is added is drawn by Render.
class GlOverlay {
 public:
  // Needs a current OpenGL context. Throws std::runtime_error for an unreadable font.
  explicit GlOverlay(const std::filesystem::path& fontFile);
  ~GlOverlay();
  GlOverlay(const GlOverlay&) = delete;
  GlOverlay& operator=(const GlOverlay&) = delete;

  void Clear() { _vertices.clear(); }
  // position is where the baseline starts (Left), is centred (Center) or ends (Right).
  void AddText(std::string_view text, glm::vec2 position, float pixelHeight, const glm::vec4& color,
               TextAlign align = TextAlign::Left);
  void AddRect(glm::vec2 min, glm::vec2 max, const glm::vec4& color);
  float Measure(std::string_view text, float pixelHeight) const {
    return _font.Measure(text, pixelHeight);
  }
  // Draws into the bound framebuffer.
  void Render(glm::ivec2 targetSize);

 private:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
  };
  void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
               const glm::vec4& color);

  FontAtlas _font;
  GlProgram _program;
  int _screenUniform = -1;
  int _atlasUniform = -1;
  unsigned _texture = 0;
  unsigned _vertexArray = 0;
  unsigned _vertexBuffer = 0;
  size_t _bufferCapacity = 0;
  std::vector<Vertex> _vertices;
};

}  // namespace gl
