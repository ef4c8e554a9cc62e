#include "app/lib/autoplay_player.hpp"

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
  _decided = _correct = _failed = _levelScore = 0;
  _finished = false;
}

void AutoplayPlayer::OnLevelFinished(const Game::LevelDataPtr& /*data*/) {
  _finished = true;
  _levelEndTime = engine::Time::Now();
  _wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - _wallStart).count();
  _levelScore = Game::ScoreController::Instance()->LevelScore();
  _gesture = Gesture::None;
}

void AutoplayPlayer::OnAwaitPlayerDecision(Game::CaseData& data) {
  _swipeAccepts = Decide(data);
  _swipeAt = engine::Time::Now() + _options.reaction;
  _gesture = Gesture::Due;
}

void AutoplayPlayer::OnPlayerDecision(bool /*allow*/) {
  ++_decided;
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
  }
  return true;
}

void AutoplayPlayer::PrintSummary() {
  if (!_level) {
    return;
  }
  _out << JsonLine()
              .Add("event", "LevelSummary")
              .Add("level", _level->LevelNumber())
              .Add("time", _level->Time())
              .Add("speed", _level->Speed())
              .Add("placed", Game::ConveyorController::Instance()->PlacedCases())
              .Add("decided", _decided)
              .Add("correct", _correct)
              .Add("failed", _failed)
              .Add("levelScore", _levelScore)
              .Add("money", Game::SaveManager::GetScore())
              .Add("simSeconds", static_cast<float>(_levelEndTime - _levelStartTime))
              .Add("wallSeconds", static_cast<float>(_wallSeconds))
              .Text()
       << '\n';
  _out.flush();
}

}  // namespace app
