#include "platform/sdl/window_backend.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/render/camera.hpp"
#include "engine/render/visibility.hpp"
#include "uikit/focus_navigator.hpp"

namespace sdl {

WindowBackend::WindowBackend(engine::Engine& engine, SdlWindow& window,
                             const std::filesystem::path& fontFile)
    : WindowBackend(engine, window,
                    fontFile.empty() ? nullptr : std::make_unique<gl::FontAtlas>(fontFile)) {}

WindowBackend::WindowBackend(engine::Engine& engine, SdlWindow& window,
                             std::unique_ptr<gl::FontAtlas> font)
    : _engine(engine),
      _window(window),
      _drawer(std::move(font), gl::ResolutionScale::Measure::Work),
      _size(window.DrawableSize()),
      _lastCounter(SDL_GetPerformanceCounter()),
      _startCounter(_lastCounter) {
  _engine.GetInput().SetScreenSize(_size.x, _size.y);
  // Visibility first: components hear that they became visible before the frame is drawn.
  engine::Visibility::Install(_engine);
  uikit::FocusNavigator::Of(_engine);
  _engine.AddPhaseHandler(engine::FramePhase::Draw, [this] { Draw(); });
}

double WindowBackend::Now() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - _startCounter) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void WindowBackend::Draw() {
  // Nobody sees a minimised window: its frames are not drawn.
  if (_hidden) {
    return;
  }
  _drew = true;
  if (gl::GlUiRenderer* ui = _drawer.Ui()) {
    ui->SetFocus(uikit::FocusNavigator::Of(_engine).Shown());
  }
  _drawer.Draw(_size);
}

// The player's input that pauses or resumes goes to the pause and not to the game.
bool WindowBackend::TakenByPause(const SDL_Event& event) {
  engine::PlayerPause& pause = _engine.GetPause();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // A finger also arrives as a mouse press; the finger's own event counts.
      return event.button.which != SDL_TOUCH_MOUSEID && pause.TakePress();
    case SDL_FINGERDOWN:
      return pause.TakePress();
    case SDL_KEYDOWN: {
      if (event.key.repeat != 0) {
        return false;
      }
      const auto key = SdlInput::KeyOf(event.key.keysym.sym);
      return key && pause.TakeKey(*key);
    }
    default:
      return false;
  }
}

void WindowBackend::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (_gamepad.Process(event, _engine)) {
      continue;
    }
    if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) &&
        event.key.keysym.sym == SDLK_RETURN) {
      if (event.key.repeat == 0) {
        _gamepad.Submit(_engine, event.type == SDL_KEYDOWN);
      }
      continue;
    }
    if (TakenByPause(event)) {
      continue;
    }
    const WindowSignal signal =
        _input.Process(event, _engine.GetInput(), _window.WindowSize(), _window.DrawableSize());
    switch (signal) {
      case WindowSignal::Quit:
        _closed = true;
        break;
      case WindowSignal::FocusLost:
        _engine.GetPause().PauseApp();
        break;
      case WindowSignal::Hidden:
        _hidden = true;
        _engine.GetPause().PauseApp();
        break;
      case WindowSignal::Shown:
        // Seen again, still paused: the player resumes.
        _hidden = false;
        _pacer.Restart();
        break;
      case WindowSignal::Resized:
        _size = _window.DrawableSize();
        _engine.GetInput().SetScreenSize(_size.x, _size.y);
        break;
      case WindowSignal::None:
        break;
    }
  }
}

bool WindowBackend::RunFrame(float fixedStep) {
  _frameStart = Now();
  PollEvents();
  if (_closed) {
    return false;
  }
  _realTime = fixedStep <= 0.0f;
  const int interval = std::clamp(_engine.GetTime().vSyncCount, 0, 1);
  if (interval != _swapInterval) {
    _swapInterval = interval;
    const bool granted = _window.SetSwapInterval(interval);
    // A window drawn into memory has no display to wait for, whatever the driver says.
    _pacer.SetVSync(interval == 1 && granted && !_window.IsOffscreen());
  }
  const uint64_t now = SDL_GetPerformanceCounter();
  const float realDelta =
      static_cast<float>(now - _lastCounter) / static_cast<float>(SDL_GetPerformanceFrequency());
  _lastCounter = now;
  // Cameras made last frame learn the picture's size before anything reads their aspect.
  for (engine::Camera* camera : engine::Camera::AllCameras()) {
    const glm::ivec4 rect = camera->ScreenRectPixels(_size);
    camera->SetPixelSize(rect.z, rect.w);
  }
  _drew = false;
  _engine.Step(fixedStep > 0.0f ? fixedStep : std::min(realDelta, 0.25f));
  return true;
}

void WindowBackend::Present(bool last) {
  if (_drew) {
    _window.Present();
    const double shown = Now();
    // A fixed step is a picture of a moment: it is drawn as a full one.
    if (_realTime) {
      const int rate = _engine.GetTime().targetFrameRate;
      _drawer.Scale().Update(shown - _frameStart, 1.0 / (rate > 0 ? rate : 60));
    }
    if (_lastShown >= 0.0) {
      const double interval = shown - _lastShown;
      _shownTotal += interval;
      _shownWorst = std::max(_shownWorst, interval);
      ++_intervals;
    }
    _lastShown = shown;
    ++_framesShown;
  }
  // After the last frame nothing is shown again: the run ends without waiting.
  if (!last) {
    Pace();
  }
}

void WindowBackend::Pace() {
  if (_hidden) {
    // Wakes for the first event, or a few times a second to keep the engine's clocks going.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(engine::FramePacer::kHiddenWake * 1000.0));
#if SDL_VERSION_ATLEAST(2, 24, 0)
    // Waiting leaves the marker where a poll stops; left in, the next frame would read nothing.
    SDL_FlushEvent(SDL_POLLSENTINEL);
#endif
    _lastShown = -1.0;  // the time spent hidden is no frame time
    return;
  }
  const double wait = _pacer.AfterFrame(Now(), _engine.GetTime().targetFrameRate);
  if (wait > 0.0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
}

WindowStats WindowBackend::Stats() const {
  WindowStats stats;
  stats.frames = _framesShown;
  stats.seconds = Now();
  stats.meanMs = _intervals > 0 ? _shownTotal / static_cast<double>(_intervals) * 1000.0 : 0.0;
  stats.worstMs = _shownWorst * 1000.0;
  stats.sceneScaleMin = _drawer.Scale().Lowest();
  stats.sceneScaleMax = _drawer.Scale().Highest();
  return stats;
}

}  // namespace sdl
