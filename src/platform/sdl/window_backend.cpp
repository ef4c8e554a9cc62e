#include "platform/sdl/window_backend.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/render/visibility.hpp"

namespace sdl {

WindowBackend::WindowBackend(engine::Engine& engine, SdlWindow& window,
                             const std::filesystem::path& fontFile)
    : _engine(engine),
      _window(window),
      _renderer(std::make_unique<gl::GlRenderer>()),
      _size(window.DrawableSize()),
      _lastCounter(SDL_GetPerformanceCounter()) {
  if (!fontFile.empty()) {
    _ui = std::make_unique<gl::GlUiRenderer>(fontFile);
    _overlay = std::make_unique<gl::GlOverlay>(fontFile);
  }
  _engine.GetInput().SetScreenSize(_size.x, _size.y);
  // Visibility first: components hear that they became visible before the frame is drawn.
  engine::Visibility::Install(_engine);
  _engine.AddPhaseHandler(engine::FramePhase::Draw, [this] { Draw(); });
}

void WindowBackend::Draw() {
  _renderer->Render(_size);
  if (_ui) {
    _ui->Render(_size);
  }
  if (_overlay) {
    _overlay->Clear();
    if (_overlayWriter) {
      _overlayWriter(*_overlay, _size);
    }
    _overlay->Render(_size);
  }
}

void WindowBackend::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    const WindowSignal signal =
        _input.Process(event, _engine.GetInput(), _window.WindowSize(), _window.DrawableSize());
    switch (signal) {
      case WindowSignal::Quit:
        _closed = true;
        break;
      case WindowSignal::Pause:
        if (!_paused) {
          _paused = true;
          _engine.SetApplicationPaused(true);
        }
        break;
      case WindowSignal::Resume:
        if (_paused) {
          _paused = false;
          _engine.SetApplicationPaused(false);
        }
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
  PollEvents();
  if (_closed) {
    return false;
  }
  const int interval = std::clamp(_engine.GetTime().vSyncCount, 0, 1);
  if (interval != _swapInterval) {
    _swapInterval = interval;
    _window.SetSwapInterval(interval);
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
  _engine.Step(fixedStep > 0.0f ? fixedStep : std::min(realDelta, 0.25f));
  return true;
}

void WindowBackend::Present() {
  _window.Present();
  Pace();
}

void WindowBackend::Pace() {
  const int fps = _engine.GetTime().targetFrameRate;
  if (fps <= 0 || _swapInterval > 0) {
    return;
  }
  const double frame = 1.0 / fps;
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - _lastCounter) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
  if (spent < frame) {
    SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
  }
}

}  // namespace sdl
