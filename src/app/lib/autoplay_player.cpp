#include "app/lib/autoplay_player.hpp"

#include <cmath>
#include "app/lib/json_line.hpp"
#include "app/lib/start_driver.hpp"

#include "engine/input.hpp"
#include "engine/time.hpp"
#include "game/conveyor/conveyor_controller.hpp"
#include "game/levels/save_manager.hpp"
#include "game/match/match_manager.hpp"
#include "game/match/score_controller.hpp"
#include "game/ui/ui_level_results.hpp"

namespace app {

using Game::MatchManager;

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
}

void AutoplayPlayer::WriteInput(int64_t /*frame*/, engine::InputState& input, StartDriver& start) {
  if (!_startPressed) {
    // The scene has had its first frame: the level is rolled and the start menu waits.
    if (engine::Time::FrameCount() > 0 && !engine::Engine::Current().IsSceneLoadPending()) {
      _startPressed = true;
      start.Press();
    }
    return;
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

void AutoplayPlayer::Update() {
  // What the results window's buttons do, once the window is up.
  if (_finished && !_restartPressed &&
      Game::UIBaseWindow<Game::UILevelResults>::Instance()->IsOpen()) {
    _restartPressed = true;
    ++_tally.levelsPlayed;
    // The summary closes the level's part of the stream, after its SceneRestarted.
    if (_options.levels == 0 || _tally.levelsPlayed < _options.levels) {
      MatchManager::Instance()->RestartScene();
    }
    PrintSummary();
  }
}

void AutoplayPlayer::OnLevelStarted(const Game::LevelDataPtr& data) {
  _level = data;
  _levelStartTime = engine::Time::Now();
  _wallStart = std::chrono::steady_clock::now();
  _decided = _correct = _failed = _outlawed = _items = _levelScore = 0;
  _finished = false;
}

void AutoplayPlayer::OnLevelFinished(const Game::LevelDataPtr& /*data*/) {
  _finished = true;
  _levelEndTime = engine::Time::Now();
  _wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - _wallStart).count();
  _levelScore = Game::ScoreController::Instance()->LevelScore();
  _fill = Game::BoxItemsFactory::Instance()->Counts();
  _gesture = Gesture::None;
}

void AutoplayPlayer::OnAwaitPlayerDecision(Game::CaseData& data) {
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
      // Every item is one more thing to miss.
      const double items = static_cast<double>(data.Items().size());
      const double wrong = 1.0 - std::pow(1.0 - static_cast<double>(_options.mistakes), items);
      const bool right = !Game::ScoreController::IsContainsOutlaw(data);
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
