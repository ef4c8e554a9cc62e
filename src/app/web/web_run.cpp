#include "app/web/web_run.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "app/lib/asset_paths.hpp"
#include "app/web/page_hooks.hpp"
#include "engine/log.hpp"
#include "game/levels/save_manager.hpp"

namespace app {

WebRun::WebRun(const Options& options, engine::TextStorage& storage, std::ostream& out)
    : _options(options) {
  auto store = std::make_unique<engine::KeyedSettingsStore>(
      storage, kStoreKey, std::to_string(std::time(nullptr)), Game::SaveManager::StoredKinds());
  _session =
      std::make_unique<GameSession>(_options, out, std::move(store), PlatformPlugins::Install({}));
  std::string error;
  _canvas = web::WebCanvas::Create("#canvas", error);
  if (!_canvas) {
    throw std::runtime_error(error);
  }
  const AssetPaths paths(_options.assetsDir);
  _backend = std::make_unique<web::WebBackend>(_session->GetEngine(), *_canvas,
                                               paths.Fonts() / "DejaVuSans.ttf");
  _backend->SetOverlayWriter([this](gl::GlOverlay& overlay, glm::ivec2 size) {
    engine::Engine& engine = _session->GetEngine();
    _saveProblem.Write(overlay, size, engine.Store(), engine.GetTime().realtimeSinceStartup);
  });
  _sound = openal::OpenAlOutput::Open(error);
  if (_sound) {
    _session->GetEngine().SetAudioOutput(_sound.get());
  } else {
    engine::Log::Info("audio: " + error + "; the game plays without sound");
  }
}

WebRun::~WebRun() {
  _session->GetEngine().SetAudioOutput(nullptr);
}

bool WebRun::AnimationFrame(double nowMs) {
  if (_finished) {
    return false;
  }
  engine::Engine& engine = _session->GetEngine();
  const double elapsed = _lastMs < 0.0 ? 1000.0 : nowMs - _lastMs;
  _lastMs = nowMs;
  if (_backend->Hidden()) {
    return true;
  }
  // A display faster than the target frame rate gets a step on some of its frames only; the
  // credit carries the remainder so that 90 or 120 Hz still give the target's steps a second.
  const int target = engine.GetTime().targetFrameRate;
  if (target > 0 && _drawn) {
    const double period = 1000.0 / target;
    _credit = std::clamp(_credit + elapsed, -period, period * 2.0);
    if (_credit < period * 0.75) {
      return true;
    }
    _credit -= period;
  }
  if (_options.autoplay) {
    const double start = emscripten_get_now();
    do {
      _session->BeforeFrame();
      const bool last = _session->Done() || emscripten_get_now() - start > kFastForwardBudgetMs;
      _backend->Step(kFixedStep, last);
      if (_session->Done()) {
        Finish();
        break;
      }
      if (last) {
        break;
      }
    } while (true);
  } else {
    _session->BeforeFrame();
    _backend->Step(std::min(static_cast<float>(elapsed / 1000.0), 0.25f), true);
  }
  if (!_drawn) {
    _drawn = true;
    web_page::FirstFrameDrawn();
  }
  return !_finished;
}

void WebRun::Finish() {
  _finished = true;
  _session->GetEngine().Store().Flush();
}

}  // namespace app
