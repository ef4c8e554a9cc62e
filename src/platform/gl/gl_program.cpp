/*
 * Builds an OpenGL program from two shader texts. The constructor puts the version header in front
 * of both, asks the program cache on the desktop, and only on a miss compiles, links and hands the
 * result to the cache. A failure throws with the driver's log after the objects made so far are
 * deleted, since the destructor does not run for a constructor that throws.
 */
#include "platform/gl/gl_program.hpp"

#include "platform/gl/gl_api.hpp"

#include <stdexcept>
#include <vector>

#ifndef __EMSCRIPTEN__
#include "platform/gl/program_cache.hpp"
#endif

namespace gl {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // At least one zeroed character, so an empty log still reads as a terminated string.
  std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, log.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, log.data());
  }
  return std::string(log.data());
}

GLuint Compile(std::string_view name, GLenum stage, const std::string& text) {
  const GLuint shader = glCreateShader(stage);
  const char* data = text.c_str();
  glShaderSource(shader, 1, &data, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == 0) {
    // The log has to be read before the shader is deleted.
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error(std::string(name) +
                             (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                             " shader does not compile: " + log);
  }
  return shader;
}

}  // namespace

// GLSL wants the version line ahead of all other code, and ES fragment shaders have no default
// precision for floats.
std::string GlProgram::VersionHeader() {
  if (IsDesktopGl()) {
    return "#version 330 core\n";
  }
  return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

GlProgram::GlProgram(std::string_view name, std::string_view vertexSource,
                     std::string_view fragmentSource) {
  const std::string vertexText = VersionHeader() + std::string(vertexSource);
  const std::string fragmentText = VersionHeader() + std::string(fragmentSource);
#ifndef __EMSCRIPTEN__
  ProgramCache* const cache = ProgramCache::Installed();
  // The kept binary is for exactly these texts, each one's length first so that no two pairs of
  // texts read the same.
  const std::string shaders =
      cache == nullptr ? std::string()
                       : std::to_string(vertexText.size()) + "\n" + vertexText + fragmentText;
  // A hit is already linked and ends the constructor here; 0 means nothing usable was kept, and
  // compiling goes on.
  if (cache != nullptr && (_id = cache->Load(name, shaders)) != 0) {
    return;
  }
#endif
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexText);
  GLuint fragment = 0;
  try {
    fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentText);
  } catch (...) {
    glDeleteShader(vertex);
    throw;
  }
  _id = glCreateProgram();
  glAttachShader(_id, vertex);
  glAttachShader(_id, fragment);
#ifndef __EMSCRIPTEN__
  // Has to stay ahead of glLinkProgram: OpenGL applies program parameters, such as the one that
  // keeps a binary retrievable, only at the next link.
  if (cache != nullptr) {
    cache->PrepareToKeep(_id);
  }
#endif
  glLinkProgram(_id);
  // Attached shaders are only marked here; OpenGL frees them together with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(_id, GL_LINK_STATUS, &ok);
  if (ok == 0) {
    const std::string log = InfoLog(_id, true);
    glDeleteProgram(_id);
    _id = 0;
    throw std::runtime_error(std::string(name) + " shaders do not link: " + log);
  }
#ifndef __EMSCRIPTEN__
  if (cache != nullptr) {
    cache->Keep(name, shaders, _id);
  }
#endif
}

GlProgram::~GlProgram() {
  if (_id != 0) {
    glDeleteProgram(_id);
  }
}

int GlProgram::Uniform(const char* name) const {
  return glGetUniformLocation(_id, name);
}

}  // namespace gl
