#include "app/lib/autoplay_player.hpp"

#include <algorithm>
#include <cmath>
#include "app/lib/json_line.hpp"
#include "app/lib/ui_controls.hpp"
#include "engine/input.hpp"
#include "engine/time.hpp"
#include "game/conveyor/conveyor_controller.hpp"
#include "game/conveyor/conveyor_line.hpp"
#include "game/conveyor/path_settings.hpp"
#include "game/levels/save_manager.hpp"
#include "game/match/match_manager.hpp"
#include "game/match/score_controller.hpp"

namespace app {

using Game::MatchManager;

namespace {

// A case is inside the scanner from the point where it is X-rayed until it is handed on to an
// exit line, judged or not.
bool ScannerHoldsCase() {
  const Game::PathSettings* path = Game::PathSettings::FindInstance();
  if (path == nullptr || !path->XRayLine) {
    return false;
  }
  const Game::CaseQueue& queue = path->XRayLine->Queue();
  for (size_t i = 0; i < queue.Count(); ++i) {
    if (queue.At(i)->State() != Game::ConveyorObjectState::InQueue) {
      return true;
    }
  }
  return false;
}

}  // namespace

AutoplayPlayer::AutoplayPlayer(engine::GameObject& owner, const Options& options, Tally& tally,
                               std::ostream& out)
    : Component(owner),
      _options(options),
      _tally(tally),
      _out(out),
      _choices((options.seed ? *options.seed : 0) * 7919 +
               static_cast<uint64_t>(tally.levelsPlayed)) {}

void AutoplayPlayer::Awake() {
  MatchManager* hub = MatchManager::Instance();
  _subscriptions.Add<&AutoplayPlayer::OnLevelStarted>(hub->LevelStarted, this);
  _subscriptions.Add<&AutoplayPlayer::OnLevelFinished>(hub->LevelFinished, this);
  _subscriptions.Add<&AutoplayPlayer::OnAwaitPlayerDecision>(hub->AwaitPlayerDecision, this);
  _subscriptions.Add<&AutoplayPlayer::OnPlayerDecision>(hub->PlayerDecision, this);
  _subscriptions.Add<&AutoplayPlayer::OnPlayerAnswerResult>(hub->PlayerAnswerResult, this);
  _subscriptions.Add<&AutoplayPlayer::OnSceneRestarted>(hub->SceneRestarted, this);
}

void AutoplayPlayer::WriteInput(int64_t frame, engine::InputState& input) {
  // The start menu and the results window are pressed where they are on screen, once they
  // take presses, as a finger would.
  const auto tap = [&input](glm::vec2 point) {
    input.PressPointer(point);
    input.ReleasePointer(point);
  };
  // A tap on the first frame can miss: the menu's column may be laid out anew under it (a records
  // line beside the first level's help moves START). Tapped again while no level has started.
  if (_startPressed && !_level && frame - _startTappedAt >= kStartRetryFrames) {
    _startPressed = false;
  }
  if (!_startPressed) {
    if (!engine::Engine::Current().IsSceneLoadPending()) {
      if (_startMenus.empty()) {
        _startMenus = FindStartMenus();
      }
      if (const auto point = StartControl(_startMenus)) {
        _startPressed = true;
        _startTappedAt = frame;
        tap(*point);
      }
    }
    return;
  }
  if (_level && !_finished) {
    SampleScanner();
  }
  // Until the results window takes presses, a case that still reaches the scanner is answered;
  // a swipe under way is finished first, so the finger is up when it presses the button.
  const bool fingerUp = _gesture == Gesture::None || _gesture == Gesture::Due;
  if (_finished && !_restartPressed && fingerUp) {
    if (_resultsWindows.empty()) {
      _resultsWindows = FindResultsWindows();
    }
    if (const auto point = ResultsControl(_resultsWindows)) {
      _restartPressed = true;
      _gesture = Gesture::None;
      tap(*point);
      return;
    }
  }
  const glm::vec2 center(static_cast<float>(input.ScreenWidth()) * 0.5f,
                         static_cast<float>(input.ScreenHeight()) * 0.5f);
  const float reach = static_cast<float>(input.ScreenWidth()) * 0.3f;
  const glm::vec2 end = center + glm::vec2(_swipeAccepts ? -reach : reach, 0.0f);
  switch (_gesture) {
    case Gesture::None:
      // A level that ended in the middle of a swipe leaves no finger down for the next one,
      // whose press would otherwise not count.
      if (input.PointerHeld()) {
        input.ReleasePointer(center);
      }
      break;
    case Gesture::Due:
      if (engine::Time::Now() >= _swipeAt) {
        input.PressPointer(center);
        _gesture = Gesture::Pressed;
      }
      break;
    case Gesture::Pressed:
      input.MovePointer((center + end) * 0.5f);
      _gesture = Gesture::Moved;
      break;
    case Gesture::Moved:
      input.MovePointer(end);
      input.ReleasePointer(end);
      _gesture = Gesture::None;
      break;
  }
}

void AutoplayPlayer::SampleScanner() {
  const double now = engine::Time::Now();
  if (!_scannerHeld) {
    _scannerIdle += now - _scannerSampledAt;
  }
  _scannerSampledAt = now;
  _scannerHeld = ScannerHoldsCase();
}

void AutoplayPlayer::OnSceneRestarted() {
  ++_tally.levelsPlayed;
  // The summary closes the level's part of the stream, after its SceneRestarted.
  PrintSummary();
}

void AutoplayPlayer::OnLevelStarted(const Game::LevelDataPtr& data) {
  _level = data;
  _levelStartTime = engine::Time::Now();
  _wallStart = std::chrono::steady_clock::now();
  _decided = _correct = _failed = _outlawed = _items = _levelScore = 0;
  _finished = false;
  _firstCaseTime = -1.0;
  _scannerHeld = false;
  _scannerSampledAt = _levelStartTime;
  _scannerIdle = 0.0;
}

void AutoplayPlayer::OnLevelFinished(const Game::LevelDataPtr& /*data*/) {
  SampleScanner();
  _finished = true;
  _levelEndTime = engine::Time::Now();
  _wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - _wallStart).count();
  _levelScore = Game::ScoreController::Instance()->LevelScore();
  _fill = Game::BoxItemsFactory::Instance()->Counts();
  // A swipe under way is carried to its end: the finger must be up before it presses again.
}

void AutoplayPlayer::OnAwaitPlayerDecision(Game::CaseData& data) {
  if (_firstCaseTime < 0.0) {
    _firstCaseTime = engine::Time::Now() - _levelStartTime;
  }
  _waitingOutlawed = Game::ScoreController::IsContainsOutlaw(data);
  _waitingItems = static_cast<int32_t>(data.Items().size());
  _swipeAccepts = Decide(data);
  _swipeAt = engine::Time::Now() + ReactionTime();
  _gesture = Gesture::Due;
}

void AutoplayPlayer::OnPlayerDecision(bool /*allow*/) {
  ++_decided;
  _outlawed += _waitingOutlawed ? 1 : 0;
  _items += _waitingItems;
}

void AutoplayPlayer::OnPlayerAnswerResult(bool isSuccess, int32_t /*points*/) {
  ++(isSuccess ? _correct : _failed);
}

bool AutoplayPlayer::Decide(const Game::CaseData& data) {
  switch (_options.policy) {
    case Options::Policy::Perfect:
      return !Game::ScoreController::IsContainsOutlaw(data);
    case Options::Policy::Random:
      return _choices.Value() < 0.5f;
    case Options::Policy::AcceptAll:
      return true;
    case Options::Policy::Human: {
      // Every item is one more thing to misread; an outlawed one must also be told from each
      // forbidden type, so the longer the list, the likelier a miss.
      const bool right = !Game::ScoreController::IsContainsOutlaw(data);
      const size_t forbidden = _level ? std::max<size_t>(_level->OutlawItems().size(), 1) : 1;
      const double checks = static_cast<double>(data.Items().size() * (right ? 1 : forbidden));
      const double wrong = 1.0 - std::pow(1.0 - static_cast<double>(_options.mistakes), checks);
      return static_cast<double>(_choices.Value()) < wrong ? !right : right;
    }
  }
  return true;
}

float AutoplayPlayer::ReactionTime() {
  if (_options.policy != Options::Policy::Human) {
    return _options.reaction;
  }
  return _choices.Range(_options.reaction, _options.reactionMax);
}

void AutoplayPlayer::PrintSummary() {
  if (!_level) {
    return;
  }
  LevelFigures& f = _tally.last;
  f.level = _level->LevelNumber();
  f.time = _level->Time();
  f.speed = _level->Speed();
  f.placed = Game::ConveyorController::Instance()->PlacedCases();
  f.decided = _decided;
  f.correct = _correct;
  f.failed = _failed;
  f.outlawed = _outlawed;
  f.items = _items;
  f.forcedAttempts = _fill.forcedAttempts;
  f.refusals = _fill.refusals;
  f.levelScore = _levelScore;
  f.money = Game::SaveManager::GetScore();
  f.simSeconds = static_cast<float>(_levelEndTime - _levelStartTime);
  // A level whose first case never arrived waited all of it.
  f.firstCaseSeconds = static_cast<float>(_firstCaseTime < 0.0 ? f.simSeconds : _firstCaseTime);
  f.scannerIdleSeconds = static_cast<float>(_scannerIdle);
  if (!_out) {
    return;  // nobody reads the line (the balancing runs)
  }
  _out << JsonLine()
              .Add("event", "LevelSummary")
              .Add("level", f.level)
              .Add("time", f.time)
              .Add("speed", f.speed)
              .Add("placed", f.placed)
              .Add("decided", f.decided)
              .Add("correct", f.correct)
              .Add("failed", f.failed)
              .Add("levelScore", f.levelScore)
              .Add("money", f.money)
              .Add("simSeconds", f.simSeconds)
              .Add("wallSeconds", static_cast<float>(_wallSeconds))
              .Text()
       << '\n';
  _out.flush();
}

}  // namespace app
