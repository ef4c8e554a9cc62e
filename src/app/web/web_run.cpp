/*
 * Runs the game one browser animation frame at a time. The constructor builds the session, then
 * the canvas, then the backend that draws the session's engine; sound waits until the first frame
 * is drawn. AnimationFrame skips hidden pages and surplus display frames, steps the game, then
 * follows the language and looks for a new build. The update flag it stores is read by the overlay
 * writer, which shows the notice on the start menu. Progress is flushed before a new build is
 * taken and when an autoplay run finishes.
 */
#include "app/web/web_run.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/lib/asset_paths.hpp"
#include "app/lib/sound_output.hpp"
#include "app/web/page_hooks.hpp"
#include "engine/device/system_language.hpp"
#include "engine/log.hpp"
#include "game/core/extensions.hpp"
#include "game/levels/save_manager.hpp"
#include "game/services/localization/local_text.hpp"
#include "game/ui/ui_start_menu.hpp"
#include "game/ui/ui_text.hpp"
#include "uikit/canvas_group.hpp"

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
    // Nothing can be drawn without a canvas, so construction stops here; main catches this and
    // shows the message on the page.
    throw std::runtime_error(error);
  }
  const AssetPaths paths(_options.assetsDir);
  _backend = std::make_unique<web::WebBackend>(_session->GetEngine(), *_canvas,
                                               paths.Fonts() / "DejaVuSans.ttf");
  // The writer captures this and runs during later frames, so the WebRun must stay at the same
  // address while the backend can call it.
  _backend->SetOverlayWriter([this](gl::GlOverlay& overlay, glm::ivec2 size) {
    engine::Engine& engine = _session->GetEngine();
    _saveProblem.Write(overlay, size, engine.Store(), engine.GetTime().realtimeSinceStartup);
    WriteUpdateNotice(overlay, size);
  });
}

void WebRun::OpenSound() {
  std::string error;
  _sound = openal::OpenAlOutput::Open(error);
  if (_sound) {
    _session->GetEngine().SetAudioOutput(_sound.get());
    PrepareInterfaceSounds(*_sound);
  } else {
    engine::Log::Info("audio: " + error + "; the game plays without sound");
  }
}

WebRun::~WebRun() {
  // The engine holds only a raw pointer to the output, so it is cleared before the members are
  // destroyed. Clearing it is also right when no sound was ever opened.
  _session->GetEngine().SetAudioOutput(nullptr);
}

// Returns whether the browser should call again: true also for frames that are skipped, false once
// the run is finished.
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
  // The first frame is never held back, and a target of zero or less turns pacing off.
  if (target > 0 && _drawn) {
    const double period = 1000.0 / target;
    // At a target of 60 the period is 16.7 ms and a step needs 12.5 ms of credit. At 90 Hz each
    // frame adds 11.1: the first waits, the second reaches 22.2, steps and leaves 5.6, the third
    // reaches 16.7, steps and leaves 0, so two frames in three step. The upper limit keeps a long
    // pause from being repaid with a burst of steps.
    _credit = std::clamp(_credit + elapsed, -period, period * 2.0);
    if (_credit < period * 0.75) {
      return true;
    }
    _credit -= period;
  }
  if (_options.autoplay) {
    const double start = emscripten_get_now();
    // Fast forward packs many fixed steps into one callback. The clock is read before each step,
    // so at least one runs, and the last may end past the budget.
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
    // Nothing sounds before the player first touches the page: the first frame need not wait
    // for the browser's audio.
    OpenSound();
  }
  FollowLanguage();
  TakeUpdateBetweenLevels();
  return !_finished;
}

void WebRun::TakeUpdateBetweenLevels() {
  // Once the new build is asked for, later frames must not ask again; an autoplay run is never cut
  // short by an update.
  if (_takingUpdate || _options.autoplay) {
    return;
  }
  _updateReady = web_page::UpdateReady();
  // A pending scene load marks the gap between levels, where a reload interrupts no play. Until
  // then the flag only feeds the notice.
  if (_updateReady && _session->GetEngine().IsSceneLoadPending()) {
    // The level's end has stored the progress; what came after it is stored too.
    _takingUpdate = true;
    _session->GetEngine().Store().Flush();
    engine::Log::Info("page: taking the new build");
    web_page::TakeUpdate();
  }
}

void WebRun::FollowLanguage() {
  const LocalText* local = LocalText::FindInstance();
  if (local == nullptr || local->Localization() == _pageLanguage) {
    return;
  }
  // Remembered before the lookup below, so a name with no known code is tried once and not on each
  // frame.
  _pageLanguage = local->Localization();
  web_page::SetTurnScreenText(Game::UiText("turn_upright"), Game::UiText("turn_paused"));
  // Screen readers and the browser's translation offer go by the page's language.
  const std::optional<engine::SystemLanguage> language = engine::LanguageFromName(_pageLanguage);
  const std::string_view code = language ? engine::LanguageCode(*language) : std::string_view();
  // An unknown language leaves the page's lang as it was.
  if (!code.empty()) {
    web_page::SetPageLanguage(std::string(code));
  }
}

void WebRun::WriteUpdateNotice(gl::GlOverlay& overlay, glm::ivec2 size) {
  if (!_updateReady) {
    return;
  }
  // Only while the start menu is up: a level is never interrupted by it.
  bool startMenuShown = false;
  for (const Game::UIStartMenu* menu : Extensions::FindObjectsOfTypeAll<Game::UIStartMenu>()) {
    const uikit::CanvasGroup* group = menu->canvasGroup.Get();
    // An active menu can still be faded out, so its alpha must be above one half; a menu without a
    // canvas group counts as shown whenever it is active.
    startMenuShown = startMenuShown || (menu->GetGameObject().ActiveInHierarchy() &&
                                        (group == nullptr || group->Alpha() > 0.5f));
  }
  if (!startMenuShown) {
    return;
  }
  _updateNotice.Write(overlay, size, _session->GetEngine().GetInput().SafeArea().y);
}

void WebRun::Finish() {
  // Makes this AnimationFrame call and later ones return false, which ends the loop.
  _finished = true;
  _session->GetEngine().Store().Flush();
}

}  // namespace app
