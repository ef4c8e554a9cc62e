#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "app/lib/game_session.hpp"
#include "app/lib/options.hpp"
#include "app/lib/save_problem_notice.hpp"
#include "app/lib/update_notice.hpp"
#include "engine/keyed_settings_store.hpp"
#include "platform/openal/openal_output.hpp"
#include "platform/web/web_backend.hpp"
#include "platform/web/web_canvas.hpp"

namespace app {

// The game in the page: a session whose progress lives in the page's local storage, drawn on the
// canvas, stepped on the browser's animation frames at the engine's target frame rate.
//
// Played by a person, each step advances by the real time since the last one (at most 0.25 s, as
// on the desktop). With autoplay the steps are fixed 1/60 s, as headless, and as many run in an
// animation frame as fit in its time (only the last one drawn), so a seed plays the same cases as
// on the desktop and several levels pass in seconds.
//
// A new build of the page that arrives while the game runs is announced on the start menu and
// taken at the next scene load, never in the middle of a level: the page reloads into it with
// the progress stored.
class WebRun {
 public:
  static constexpr const char* kStoreKey = "beltscan.prefs";
  static constexpr float kFixedStep = 1.0f / 60.0f;
  // Time an autoplay animation frame may spend on steps.
  static constexpr double kFastForwardBudgetMs = 12.0;

  // Throws what GameSession throws, and std::runtime_error without WebGL 2.
  WebRun(const Options& options, engine::TextStorage& storage, std::ostream& out);
  ~WebRun();
  WebRun(const WebRun&) = delete;
  WebRun& operator=(const WebRun&) = delete;

  // One animation frame at nowMs (the page's clock); false once the run is over.
  bool AnimationFrame(double nowMs);

 private:
  void Finish();
  void OpenSound();
  // The start menu's line about a waiting build, and the build taken when a scene is to load.
  void WriteUpdateNotice(gl::GlOverlay& overlay, glm::ivec2 size);
  void TakeUpdateBetweenLevels();
  // The page's own texts follow the game's language once it is chosen.
  void FollowLanguage();

  Options _options;
  std::unique_ptr<GameSession> _session;
  std::unique_ptr<web::WebCanvas> _canvas;
  std::unique_ptr<web::WebBackend> _backend;
  // Opened after the first frame; the browser starts it once the player first touches the page.
  std::unique_ptr<openal::OpenAlOutput> _sound;
  SaveProblemNotice _saveProblem;
  UpdateNotice _updateNotice;
  // The language the page's texts are in; empty while they are the page's English.
  std::string _pageLanguage;
  double _lastMs = -1.0;
  double _credit = 0.0;
  bool _drawn = false;
  bool _finished = false;
  bool _updateReady = false;
  bool _takingUpdate = false;
};

}  // namespace app
