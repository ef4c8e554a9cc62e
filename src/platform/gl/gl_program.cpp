#include "platform/gl/gl_program.hpp"

#include "platform/gl/gl_api.hpp"

#include <stdexcept>
#include <vector>

namespace gl {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, log.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, log.data());
  }
  return std::string(log.data());
}

GLuint Compile(std::string_view name, GLenum stage, std::string_view source) {
  const std::string text = GlProgram::VersionHeader() + std::string(source);
  const GLuint shader = glCreateShader(stage);
  const char* data = text.c_str();
  glShaderSource(shader, 1, &data, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == 0) {
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error(std::string(name) +
                             (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                             " shader does not compile: " + log);
  }
  return shader;
}

}  // namespace

std::string GlProgram::VersionHeader() {
  if (IsDesktopGl()) {
    return "#version 330 core\n";
  }
  return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

GlProgram::GlProgram(std::string_view name, std::string_view vertexSource,
                     std::string_view fragmentSource) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    glDeleteShader(vertex);
    throw;
  }
  _id = glCreateProgram();
  glAttachShader(_id, vertex);
  glAttachShader(_id, fragment);
  glLinkProgram(_id);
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
