#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace sdl {

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title = "Beltscan";
  bool visible = true;
};

// An SDL2 window with an OpenGL 3.3 core context (used within what OpenGL ES 3.0 also has).
class SdlWindow {
 public:
  // Nothing and a reason when there is no display or no OpenGL.
  static std::unique_ptr<SdlWindow> Create(const WindowOptions& options, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Size in pixels of what is drawn (larger than the window on high-DPI screens).
  glm::ivec2 DrawableSize() const;
  glm::ivec2 WindowSize() const;
  // False when the driver refused it.
  bool SetSwapInterval(int interval);
  void Present();
  SDL_Window* Handle() const { return _window; }
  // The window is not on any screen: SDL fell back to, or was told to use, a driver that draws
  // only into memory ("offscreen", "dummy").
  bool IsOffscreen() const;
  // Whether the offscreen driver was asked for (SDL_VIDEODRIVER), rather than fallen back to.
  static bool OffscreenRequested();

 private:
  SdlWindow() = default;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace sdl
