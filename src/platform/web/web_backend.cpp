#include "platform/web/web_backend.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/render/visibility.hpp"

// The page asks for the phone to be turned upright (its "turn" screen is up).
EM_JS(int, beltscan_turn_shown, (), {
  const turn = document.getElementById("turn");
  return turn && getComputedStyle(turn).display != "none" ? 1 : 0;
});

// The share of the pixel ratio the scene is drawn at, for the page (and its measurements).
EM_JS(void, beltscan_scene_scale, (float scale), { Module.sceneScale = scale; });

namespace web {

WebBackend::WebBackend(engine::Engine& engine, WebCanvas& canvas,
                       const std::filesystem::path& fontFile)
    : _engine(engine),
      _canvas(canvas),
      _input(engine.GetInput(), canvas),
      _drawer(fontFile, gl::ResolutionScale::Measure::Interval) {
  FollowCanvas();
  // Visibility first: components hear that they became visible before the frame is drawn.
  engine::Visibility::Install(_engine);
  // The player's pause takes the press or key that resumes it, before the game sees it.
  _input.SetFilters([this] { return _engine.GetPause().TakePress(); },
                    [this](engine::KeyCode key) { return _engine.GetPause().TakeKey(key); });
  _engine.AddPhaseHandler(engine::FramePhase::Draw, [this] {
    if (_draw) {
      Draw();
    }
  });
  emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebBackend::OnVisibility);
  EmscriptenVisibilityChangeEvent status;
  if (emscripten_get_visibility_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && status.hidden) {
    SetHidden(true);
  }
}

WebBackend::~WebBackend() {
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
}

int WebBackend::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
  static_cast<WebBackend*>(self)->SetHidden(event->hidden != 0);
  return EM_FALSE;
}

void WebBackend::SetHidden(bool hidden) {
  if (hidden == _hidden) {
    return;
  }
  _hidden = hidden;
  if (hidden) {
    // As focus loss on the desktop: the game pauses, and coming back it waits for the player.
    _engine.GetPause().PauseApp();
    // A hidden page may be closed or killed without another word: what was played is kept.
    _engine.Store().Flush();
  }
}

void WebBackend::FollowCanvas() {
  engine::InputState& input = _engine.GetInput();
  input.SetScreenSize(_canvas.Size().x, _canvas.Size().y);
  // A phone on its side sees only the page's request to turn it; the game waits, paused, and
  // the player resumes it as after any pause.
  if (beltscan_turn_shown() != 0) {
    _engine.GetPause().Pause();
  }
  if (const auto area = _canvas.SafeArea()) {
    input.SetSafeArea(*area);
  } else {
    input.ResetSafeArea();
  }
}

void WebBackend::Step(float delta, bool draw) {
  if (_canvas.FollowPage()) {
    FollowCanvas();
  }
  // Cameras made last frame learn the picture's size before anything reads their aspect.
  for (engine::Camera* camera : engine::Camera::AllCameras()) {
    const glm::ivec4 rect = camera->ScreenRectPixels(_canvas.Size());
    camera->SetPixelSize(rect.z, rect.w);
  }
  _draw = draw;
  _engine.Step(delta);
  _draw = true;
}

void WebBackend::Draw() {
  // The page's frames come on the display's beat: a frame that came late shows in the time
  // since the one before (a hidden page's pause is no frame time).
  const double now = emscripten_get_now();
  if (_lastDrawnMs >= 0.0 && now - _lastDrawnMs < 1000.0) {
    const int rate = _engine.GetTime().targetFrameRate;
    // At worst the scene has ratio 1's floor of pixels: a phone's ratio of 3 in software GL
    // cannot fill nine times as many.
    _drawer.Scale().SetFloor(0.5f / std::max(_canvas.PixelRatio(), 1.0f));
    _drawer.Scale().Update((now - _lastDrawnMs) / 1000.0, 1.0 / (rate > 0 ? rate : 60));
  }
  if (_drawer.Scale().Scale() != _shownScale) {
    _shownScale = _drawer.Scale().Scale();
    beltscan_scene_scale(_shownScale);
  }
  _lastDrawnMs = now;
  // As on the desktop: the scene, the interface over it, the overlay over both.
  _drawer.Draw(_canvas.Size());
}

}  // namespace web
