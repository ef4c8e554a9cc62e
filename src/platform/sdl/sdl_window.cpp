/*
 * Owns SDL itself, one window and its OpenGL context. Create sets the hints and context
 * attributes, opens the window, then the context, and returns an object only when all of it
 * worked. The destructor takes these down in reverse and ends with SDL_Quit, which shuts down SDL
 * for the whole program, so other users of SDL must be finished by then.
 */
#include "platform/sdl/sdl_window.hpp"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string_view>

namespace sdl {

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowOptions& options, std::string& error) {
  // A finger must not also arrive as a mouse, nor a mouse as a finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  // Without controller support the game still plays by mouse, finger and keys.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  // These must be set before SDL_CreateWindow, because the window's pixel format is chosen from
  // them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  // Made before the window exists so that each early return below runs the destructor, which
  // cleans up whatever was reached. The error text is copied before that, as the cleanup may
  // change what SDL_GetError returns.
  std::unique_ptr<SdlWindow> window(new SdlWindow());
  window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (window->_window == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  window->_context = SDL_GL_CreateContext(window->_window);
  if (window->_context == nullptr) {
    error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->_window, window->_context);
  return window;
}

SdlWindow::~SdlWindow() {
  // Either handle can be null when Create gave up halfway. The context goes first because it
  // belongs to the window.
  if (_context != nullptr) {
    SDL_GL_DeleteContext(_context);
  }
  if (_window != nullptr) {
    SDL_DestroyWindow(_window);
  }
  SDL_Quit();
}

glm::ivec2 SdlWindow::DrawableSize() const {
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(_window, &w, &h);
  return {w, h};
}

glm::ivec2 SdlWindow::WindowSize() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(_window, &w, &h);
  return {w, h};
}

bool SdlWindow::IsOffscreen() const {
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL gives null when no video driver is running, and a string_view cannot be built from null.
  const std::string_view name = driver != nullptr ? driver : "";
  return name == "offscreen" || name == "dummy";
}

// Reads the environment and not SDL, so it can be asked before Create. The whole value must match:
// a comma-separated list of drivers gives false.
bool SdlWindow::OffscreenRequested() {
  const char* wanted = std::getenv("SDL_VIDEODRIVER");
  const std::string_view name = wanted != nullptr ? wanted : "";
  return name == "offscreen" || name == "dummy";
}

bool SdlWindow::SetSwapInterval(int interval) {
  return SDL_GL_SetSwapInterval(interval) == 0;
}

void SdlWindow::Present() {
  // With vsync on, this may wait for the display. The back buffer's contents are undefined
  // afterwards, so a screenshot has to be read before it.
  SDL_GL_SwapWindow(_window);
}

}  // namespace sdl
