/*
 * Builds a shader program and a patterned texture once, then draws them over the whole viewport
 * with a single call per frame. The corners are computed in the vertex shader, so there is no
 * vertex buffer. The same context must be current from construction to destruction.
 */
#include "bare_quad.hpp"

#include <cstdint>
#include <vector>

namespace {

// Vertices 0 to 3 give the corners (0,0), (1,0), (0,1) and (1,1), a triangle strip; vertex 2 lands
// at (-1, 1), the top left.
constexpr const char* kVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Repeats the picture four times along each axis, which relies on the texture's default wrap mode,
// GL_REPEAT. In a 540-pixel-wide window 256 texels fall on 135 pixels, so the smaller levels are
// used.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 outColor;
void main() {
  outColor = texture(uPicture, vUv * 4.0);
}
)";

GLuint Stage(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

}  // namespace

BareQuad::BareQuad() {
  const GLuint vertex = Stage(GL_VERTEX_SHADER, kVertex);
  const GLuint fragment = Stage(GL_FRAGMENT_SHADER, kFragment);
  _program = glCreateProgram();
  glAttachShader(_program, vertex);
  glAttachShader(_program, fragment);
  glLinkProgram(_program);
  // Only marks the shaders: they live on while attached and go with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  // Stays empty, but a core profile draws nothing without a bound vertex array.
  glGenVertexArrays(1, &_vertexArray);
  constexpr int kSize = 256;
  std::vector<uint8_t> pixels(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      uint8_t* p = &pixels[static_cast<size_t>((y * kSize + x) * 4)];
      // Squares of 32 pixels: (40, 10) gives 1 + 0, odd, so dark.
      const bool light = ((x / 32) + (y / 32)) % 2 == 0;
      p[0] = light ? 230 : 90;
      p[1] = static_cast<uint8_t>(x);
      p[2] = static_cast<uint8_t>(y);
      p[3] = 255;
    }
  }
  glGenTextures(1, &_texture);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  // Needs the full-size level uploaded first; the mipmap filter below needs the whole chain.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

BareQuad::~BareQuad() {
  glDeleteTextures(1, &_texture);
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteProgram(_program);
}

void BareQuad::Clear(int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(0.1f, 0.1f, 0.15f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void BareQuad::Draw(int width, int height, bool quad) {
  Clear(width, height);
  if (!quad) {
    return;
  }
  glUseProgram(_program);
  // Binds to unit 0, the default for both the active unit and the sampler, which is never set.
  glBindTexture(GL_TEXTURE_2D, _texture);
  glBindVertexArray(_vertexArray);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}
