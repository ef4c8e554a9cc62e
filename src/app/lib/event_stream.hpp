#pragma once

#include <cstdint>
#include <ostream>

#include "engine/component.hpp"
#include "game/conveyor/case_data.hpp"
#include "game/levels/level_data.hpp"

namespace app {

// Prints one JSON line per event of the match hub to a stream, with the engine's frame count.
class EventStream : public engine::Component {
 public:
  EventStream(engine::GameObject& owner, std::ostream* out) : Component(owner), _out(out) {}

  int LevelsFinished() const { return _levelsFinished; }

 protected:
  void Awake() override;

 private:
  void OnLevelCreated(const Game::LevelDataPtr& data);
  void OnLevelStarted(const Game::LevelDataPtr& data);
  void OnLevelFinished(const Game::LevelDataPtr& data);
  void OnPrepareXRay(Game::CaseData& data);
  void OnAwaitPlayerDecision(Game::CaseData& data);
  void OnPlayerDecision(bool allow);
  void OnPlayerAnswerResult(bool isSuccess, int32_t points);
  void OnSceneRestarted();
  void WriteLevel(const char* event, const Game::LevelData& data);
  void WriteCase(const char* event, const Game::CaseData& data);
  void Write(const std::string& line);

  // None when only the summaries are wanted.
  std::ostream* _out;
  int _levelsFinished = 0;
};

}  // namespace app
