#pragma once

#include <ostream>

#include "engine/component.hpp"
#include "game/levels/level_data.hpp"

namespace app {

// Prints one JSON line per game event to a stream, with the engine's frame count.
class EventStream : public engine::Component {
 public:
  EventStream(engine::GameObject& owner, std::ostream& out) : Component(owner), _out(out) {}

  int LevelsFinished() const { return _levelsFinished; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnLevelCreated(const Game::LevelDataPtr& data);
  void OnLevelStarted(const Game::LevelDataPtr& data);
  void OnLevelFinished(const Game::LevelDataPtr& data);
  void WriteLevel(const char* event, const Game::LevelData& data);

  std::ostream& _out;
  int _levelsFinished = 0;
};

}  // namespace app
