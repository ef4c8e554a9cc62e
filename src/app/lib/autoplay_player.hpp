#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>

#include "app/lib/options.hpp"
#include "app/lib/ui_controls.hpp"
#include "engine/component.hpp"
#include "engine/input_state.hpp"
#include "engine/random.hpp"
#include "game/cases/box_items_factory.hpp"
#include "game/conveyor/case_data.hpp"
#include "game/levels/level_data.hpp"

namespace app {

// Plays the game as a player would: presses start, swipes each case that waits in the scanner
// through the same input state a finger writes, and presses the results window's button once
// the level is over. Each of those presses is a tap at the control's place on screen. It lives in
// the scene, so every reload makes a new one.
class AutoplayPlayer : public engine::Component {
 public:
  // One played level as the summary line reports it, with what balancing also counts.
  struct LevelFigures {
    int32_t level = 0;
    float time = 0.0f;
    float speed = 0.0f;
    int32_t placed = 0;
    int32_t decided = 0;
    int32_t correct = 0;
    int32_t failed = 0;
    int32_t outlawed = 0;  // decided cases that held an outlawed item
    int32_t items = 0;     // items in the decided cases
    int32_t forcedAttempts = 0;
    int32_t refusals = 0;
    int32_t levelScore = 0;
    int32_t money = 0;
    float simSeconds = 0.0f;
    float firstCaseSeconds = 0.0f;    // from START to the first case waiting in the scanner
    float scannerIdleSeconds = 0.0f;  // of the level, with no case inside the scanner
  };
  struct Tally {
    int32_t levelsPlayed = 0;
    LevelFigures last;
  };

  AutoplayPlayer(engine::GameObject& owner, const Options& options, Tally& tally,
                 std::ostream& out);

  // Between two steps: writes this frame's part of a swipe, or a press of the start control or
  // of the results window's button.
  void WriteInput(int64_t frame, engine::InputState& input);

 protected:
  void Awake() override;

 private:
  enum class Gesture { None, Due, Pressed, Moved };

  void OnLevelStarted(const Game::LevelDataPtr& data);
  void OnLevelFinished(const Game::LevelDataPtr& data);
  void OnAwaitPlayerDecision(Game::CaseData& data);
  void OnPlayerDecision(bool allow);
  void OnPlayerAnswerResult(bool isSuccess, int32_t points);
  void OnSceneRestarted();
  void SampleScanner();
  bool Decide(const Game::CaseData& data);
  float ReactionTime();
  void PrintSummary();

  const Options& _options;
  Tally& _tally;
  std::ostream& _out;
  // The player's own choices must not take draws from the game's generator.
  engine::RandomGenerator _choices;
  bool _startPressed = false;
  static constexpr int64_t kStartRetryFrames = 30;
  int64_t _startTappedAt = 0;
  bool _restartPressed = false;
  // Found once, when first wanted: they live as long as this scene, as the player does.
  StartMenus _startMenus;
  ResultsWindows _resultsWindows;
  Gesture _gesture = Gesture::None;
  double _swipeAt = 0.0;
  bool _swipeAccepts = true;

  Game::LevelDataPtr _level;
  double _levelStartTime = 0.0;
  double _levelEndTime = 0.0;
  double _firstCaseTime = -1.0;
  // The scanner is sampled once a frame: whether it held a case at the last sample, and when.
  bool _scannerHeld = false;
  double _scannerSampledAt = 0.0;
  double _scannerIdle = 0.0;
  std::chrono::steady_clock::time_point _wallStart;
  double _wallSeconds = 0.0;
  int32_t _decided = 0;
  int32_t _correct = 0;
  int32_t _failed = 0;
  bool _waitingOutlawed = false;
  int32_t _waitingItems = 0;
  int32_t _outlawed = 0;
  int32_t _items = 0;
  Game::BoxItemsFactory::FillCounts _fill;
  int32_t _levelScore = 0;
  bool _finished = false;
};

}  // namespace app
