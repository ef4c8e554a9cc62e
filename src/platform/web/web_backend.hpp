#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/engine.hpp"
#include "platform/gl/frame_drawer.hpp"
#include "platform/web/web_canvas.hpp"
#include "platform/web/web_input.hpp"

struct EmscriptenVisibilityChangeEvent;

namespace web {

// The browser's backend: the page's input into the engine, engine steps that draw through the
// shared OpenGL renderer into the canvas (WebGL 2), and the page's visibility as the app's
// pause. The caller runs the steps on the browser's animation frames.
//
// Implemented: one canvas at the device's pixel ratio, following resizing and rotation, and the
// page's safe-area insets (notches, rounded corners) as the screen's safe area; a phone turned on
// its side pauses the game under the page's "turn your phone" screen; touches
// (every finger, the first one as the primary pointer), the left mouse button, the arrow keys,
// Space, Enter and Escape; the page going hidden (tab switch, screen off, app switch) pauses the
// game through the engine's PlayerPause and flushes the stored settings; coming back it stays
// paused until the player presses, taps, or hits Escape or Space (that input does not reach the
// game), as after focus loss on the desktop. A hidden page gets no animation frames, so nothing
// runs or draws. The 3D scene is drawn at the share of the pixel ratio that holds the frame rate
// (gl::ResolutionScale, by the time between drawn frames, down to half a scene pixel per CSS
// pixel, the floor of a ratio of 1), the interface and its text at the full ratio. Not
// implemented: more than one canvas, pointer lock, gamepads, a lost WebGL context.
class WebBackend {
 public:
  using OverlayWriter = gl::FrameDrawer::OverlayWriter;

  // fontFile empty: no interface and no overlay. Throws std::runtime_error when the shaders or the
  // font fail.
  WebBackend(engine::Engine& engine, WebCanvas& canvas, const std::filesystem::path& fontFile);
  ~WebBackend();
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  // One engine step of delta seconds; draw false skips the drawing of this step (the steps
  // of a fast-forward draw only their last).
  void Step(float delta, bool draw);
  bool Hidden() const { return _hidden; }
  glm::ivec2 Size() const { return _canvas.Size(); }
  gl::GlRenderer& Renderer() { return _drawer.Renderer(); }
  const gl::ResolutionScale& Scale() const { return _drawer.Scale(); }
  void SetOverlayWriter(OverlayWriter writer) { _drawer.SetOverlayWriter(std::move(writer)); }

 private:
  static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
  void SetHidden(bool hidden);
  // The canvas's size and safe area into the engine's screen.
  void FollowCanvas();
  void Draw();

  engine::Engine& _engine;
  WebCanvas& _canvas;
  WebInput _input;
  gl::FrameDrawer _drawer;
  double _lastDrawnMs = -1.0;
  float _shownScale = -1.0f;
  bool _draw = true;
  bool _hidden = false;
};

}  // namespace web
