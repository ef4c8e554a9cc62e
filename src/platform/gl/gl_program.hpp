#pragma once

#include <string>
#include <string_view>

namespace gl {

// A linked vertex and fragment shader. Sources are written without a version line: the one that
// fits the context (desktop GLSL 3.30 or GLSL ES 3.00) is put in front at run time, so the same
// text serves both. Where a gl::ProgramCache lives, the program is linked from the binary it
// keeps for these texts, and a program compiled is kept there for the next start.
class GlProgram {
 public:
  // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
  GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  unsigned Id() const { return _id; }
  // -1 for a uniform the linker dropped; setting -1 is a no-op in OpenGL.
  int Uniform(const char* name) const;

  // "#version 330 core" on desktop OpenGL, "#version 300 es" with a precision line on ES.
  static std::string VersionHeader();

 private:
  unsigned _id = 0;
};

}  // namespace gl
