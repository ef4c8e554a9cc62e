// A bare SDL2 + OpenGL program to set the game's window figures against, run as a whole process
// beside the game (scripts/paired-runs): it opens a window as the game does (OpenGL 3.3
// core, depth buffer, double buffered) and clears and swaps, or draws one full-screen textured
// quad.
//
//   beltscan_bare_window [--window WxH] [--quad] [--frames N]
//
// --frames 1 (the default) is the first frame: exec to the first swap, then exit. More frames
// run uncapped and print {"frames":N,"fps":F}.
#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "bare_quad.hpp"

int main(int argc, char** argv) {
  int width = 540;
  int height = 960;
  long frames = 1;
  bool quad = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quad") == 0) {
      quad = true;
    } else if (std::strcmp(argv[i], "--window") == 0 && i + 1 < argc &&
               std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
      ++i;
    } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc &&
               (frames = std::strtol(argv[i + 1], nullptr, 10)) > 0) {
      ++i;
    } else {
      std::fprintf(stderr, "usage: %s [--window WxH] [--quad] [--frames N]\n", argv[0]);
      return 2;
    }
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
    return 3;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow(
      "bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
  if (context == nullptr) {
    std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
    return 3;
  }
  SDL_GL_SetSwapInterval(0);
  int code = 0;
  {
    // Without --quad nothing but the clear is made: no program is compiled for it.
    std::optional<BareQuad> picture;
    if (quad) {
      picture.emplace();
    }
    const auto start = std::chrono::steady_clock::now();
    for (long frame = 0; frame < frames; ++frame) {
      SDL_Event event;
      while (SDL_PollEvent(&event) != 0) {
      }
      if (picture) {
        picture->Draw(width, height, true);
      } else {
        BareQuad::Clear(width, height);
      }
      SDL_GL_SwapWindow(window);
    }
    glFinish();
    if (frames > 1) {
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::printf("{\"frames\":%ld,\"fps\":%.1f}\n", frames, static_cast<double>(frames) / seconds);
    }
    code = glGetError() == GL_NO_ERROR ? 0 : 1;
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return code;
}
