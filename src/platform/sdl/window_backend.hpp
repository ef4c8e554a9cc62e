#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/engine.hpp"
#include "platform/gl/gl_overlay.hpp"
#include "platform/gl/gl_renderer.hpp"
#include "platform/gl/gl_ui_renderer.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace sdl {

// The desktop loop: SDL events into the engine's input, one engine step (which draws in its
// draw phase: the scene, then the UI toolkit's canvases and labels, then the overlay), then the
// picture is shown, paced to the engine's frame-rate settings.
class WindowBackend {
 public:
  // Fills the overlay for the frame being drawn; size is the picture's size in pixels.
  using OverlayWriter = std::function<void(gl::GlOverlay& overlay, glm::ivec2 size)>;

  // fontFile empty: no UI and no overlay. Throws std::runtime_error when the shaders or the font
  // fail.
  WindowBackend(engine::Engine& engine, SdlWindow& window,
                const std::filesystem::path& fontFile = {});

  // One frame. fixedStep > 0 advances time by exactly that much (repeatable runs and
  // screenshots); otherwise by the real time since the last frame. False once the window closed.
  bool RunFrame(float fixedStep);
  // Shows what the step drew (read it before this for a screenshot) and waits out the frame.
  void Present();
  glm::ivec2 DrawableSize() const { return _window.DrawableSize(); }
  bool Closed() const { return _closed; }
  bool Paused() const { return _paused; }
  gl::GlRenderer& Renderer() { return *_renderer; }
  // Null without a font.
  gl::GlUiRenderer* Ui() { return _ui.get(); }
  void SetOverlayWriter(OverlayWriter writer) { _overlayWriter = std::move(writer); }

 private:
  void PollEvents();
  void Draw();
  void Pace();

  engine::Engine& _engine;
  SdlWindow& _window;
  SdlInput _input;
  std::unique_ptr<gl::GlRenderer> _renderer;
  std::unique_ptr<gl::GlUiRenderer> _ui;
  std::unique_ptr<gl::GlOverlay> _overlay;
  OverlayWriter _overlayWriter;
  glm::ivec2 _size{0};
  uint64_t _lastCounter = 0;
  int _swapInterval = -1;
  bool _closed = false;
  bool _paused = false;
};

}  // namespace sdl
