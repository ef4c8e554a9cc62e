#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/engine.hpp"
#include "engine/frame_pacer.hpp"
#include "platform/gl/frame_drawer.hpp"
#include "platform/sdl/sdl_gamepad.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "platform/sdl/sdl_window.hpp"

union SDL_Event;

namespace sdl {

// How the window ran: frames drawn, and the time between one shown frame and the next.
struct WindowStats {
  int64_t frames = 0;
  double seconds = 0.0;  // wall time since the backend started
  double meanMs = 0.0;
  double worstMs = 0.0;
  // The range of the share of the resolution the scene was drawn at.
  float sceneScaleMin = 1.0f;
  float sceneScaleMax = 1.0f;
};

// The desktop loop: SDL events into the engine's input, one engine step (which draws in its
// draw phase through gl::FrameDrawer: the scene, then the UI toolkit's canvases and labels, then
// the overlay), then the picture is shown, paced to the engine's target frame rate wherever
// vsync does not hold it (engine::FramePacer). Frames in real time draw the scene at the
// resolution that holds the frame rate (gl::ResolutionScale, by the work of each frame); frames
// of fixed steps draw it at full resolution.
//
// Implemented: focus loss, minimising, hiding and Escape pause the game through the engine's
// PlayerPause, and a press, a click, Escape or Space resumes it (that input does not reach the
// game); a minimised or hidden window draws nothing and wakes for events or a few times a
// second. Game controllers play through SdlGamepad; the arrows Up and Down and Return move and
// press the interface's focus (uikit::FocusNavigator), drawn as a ring. Not implemented: more
// than one window, vsync intervals other than 0 and 1.
class WindowBackend {
 public:
  // Fills the overlay for the frame being drawn; size is the picture's size in pixels.
  using OverlayWriter = gl::FrameDrawer::OverlayWriter;

  // fontFile empty: no UI and no overlay. Throws std::runtime_error when the shaders or the font
  // fail.
  WindowBackend(engine::Engine& engine, SdlWindow& window,
                const std::filesystem::path& fontFile = {});
  // With the font's atlas already made (null: no UI and no overlay).
  WindowBackend(engine::Engine& engine, SdlWindow& window, std::unique_ptr<gl::FontAtlas> font);

  // One frame. fixedStep > 0 advances time by exactly that much (repeatable runs and
  // screenshots); otherwise by the real time since the last frame. False once the window closed.
  bool RunFrame(float fixedStep);
  // Shows what the step drew (read it before this for a screenshot) and, unless it is the last
  // frame of the run, waits out the frame.
  void Present(bool last = false);
  glm::ivec2 DrawableSize() const { return _window.DrawableSize(); }
  // Minimised or hidden: nothing is drawn.
  bool Hidden() const { return _hidden; }
  WindowStats Stats() const;
  const SdlGamepad& Gamepad() const { return _gamepad; }
  gl::GlRenderer& Renderer() { return _drawer.Renderer(); }
  // Null without a font.
  gl::GlUiRenderer* Ui() { return _drawer.Ui(); }
  gl::ResolutionScale& Scale() { return _drawer.Scale(); }
  void SetOverlayWriter(OverlayWriter writer) { _drawer.SetOverlayWriter(std::move(writer)); }

 private:
  void PollEvents();
  bool TakenByPause(const SDL_Event& event);
  void Draw();
  void Pace();
  double Now() const;

  engine::Engine& _engine;
  SdlWindow& _window;
  SdlInput _input;
  SdlGamepad _gamepad;
  gl::FrameDrawer _drawer;
  engine::FramePacer _pacer;
  glm::ivec2 _size{0};
  uint64_t _lastCounter = 0;
  uint64_t _startCounter = 0;
  double _lastShown = -1.0;
  double _frameStart = 0.0;
  bool _realTime = false;
  double _shownTotal = 0.0;
  double _shownWorst = 0.0;
  int64_t _framesShown = 0;
  int64_t _intervals = 0;
  int _swapInterval = -1;
  bool _drew = false;
  bool _closed = false;
  bool _hidden = false;
};

}  // namespace sdl
