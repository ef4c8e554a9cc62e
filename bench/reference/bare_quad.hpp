#pragma once

#include <epoxy/gl.h>

// The yardstick for the window's figures: what a bare SDL2 + OpenGL program does in a frame,
// a clear and one full-screen textured quad (a 256 x 256 picture with its smaller levels,
// sampled as the game samples its textures). Needs a current OpenGL 3.3 context.
class BareQuad {
 public:
  BareQuad();
  ~BareQuad();
  BareQuad(const BareQuad&) = delete;
  BareQuad& operator=(const BareQuad&) = delete;

  // Only the clear: what the bare window draws without --quad, no program built.
  static void Clear(int width, int height);
  void Draw(int width, int height, bool quad);

 private:
  GLuint _program = 0;
  GLuint _vertexArray = 0;
  GLuint _texture = 0;
};
