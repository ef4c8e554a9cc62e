#include "platform/gl/gl_overlay.hpp"

#include "platform/gl/gl_api.hpp"

namespace gl {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
layout(location = 0) out vec4 outColor;
void main() {
  outColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

}  // namespace

GlOverlay::GlOverlay(const std::filesystem::path& fontFile)
    : _font(fontFile), _program("overlay", kVertex, kFragment) {
  _screenUniform = _program.Uniform("uScreen");
  _atlasUniform = _program.Uniform("uAtlas");
  glGenTextures(1, &_texture);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kSize, FontAtlas::kSize, 0, GL_RED,
               GL_UNSIGNED_BYTE, _font.Pixels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
  _vertices.reserve(6 * 512);
}

GlOverlay::~GlOverlay() {
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteTextures(1, &_texture);
}

void GlOverlay::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
                        const glm::vec4& color) {
  const Vertex a{min, glm::vec2(uvTopLeft.x, uvBottomRight.y), color};
  const Vertex b{glm::vec2(max.x, min.y), uvBottomRight, color};
  const Vertex c{max, glm::vec2(uvBottomRight.x, uvTopLeft.y), color};
  const Vertex d{glm::vec2(min.x, max.y), uvTopLeft, color};
  _vertices.push_back(a);
  _vertices.push_back(b);
  _vertices.push_back(c);
  _vertices.push_back(a);
  _vertices.push_back(c);
  _vertices.push_back(d);
}

void GlOverlay::AddText(std::string_view text, glm::vec2 position, float pixelHeight,
                        const glm::vec4& color, TextAlign align) {
  if (align != TextAlign::Left) {
    const float width = _font.Measure(text, pixelHeight);
    position.x -= align == TextAlign::Center ? width * 0.5f : width;
  }
  _font.Layout(text, position, pixelHeight,
               [&](const GlyphQuad& q) { AddQuad(q.min, q.max, q.uvMin, q.uvMax, color); });
}

void GlOverlay::AddRect(glm::vec2 min, glm::vec2 max, const glm::vec4& color) {
  const glm::vec2 uv = _font.SolidUv();
  AddQuad(min, max, uv, uv, color);
}

void GlOverlay::Render(glm::ivec2 targetSize) {
  if (_vertices.empty()) {
    return;
  }
  glViewport(0, 0, targetSize.x, targetSize.y);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(_program.Id());
  glUniform2f(_screenUniform, static_cast<float>(targetSize.x), static_cast<float>(targetSize.y));
  glUniform1i(_atlasUniform, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  const size_t bytes = _vertices.size() * sizeof(Vertex);
  if (bytes > _bufferCapacity) {
    _bufferCapacity = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_bufferCapacity), nullptr,
                 GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _vertices.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace gl
