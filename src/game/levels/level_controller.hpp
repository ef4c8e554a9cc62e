#pragma once

#include <cstdint>
#include <vector>

#include "engine/event.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/levels/level_data.hpp"

namespace Game {

// Knows the reached level, rolls each level's rules, runs the level clock and stores progress.
class LevelController : public MonoSingleton<LevelController> {
 public:
  using MonoSingleton::MonoSingleton;

  engine::Event<const LevelDataPtr&> LevelCreated;
  engine::Event<const LevelDataPtr&> LevelStarted;
  engine::Event<const LevelDataPtr&> LevelFinished;

  int32_t CurrentLevel() const { return _currentLevel; }
  int32_t CurrentIndex() const { return _currentIndex; }
  const LevelDataPtr& LevelData() const { return _levelData; }
  // Seconds the level clock has run in the current level.
  float LevelTime() const { return _levelTime; }

  // Starts the current level's clock; does nothing while it already runs.
  void StartLevel();
  void ContinueGame() { StartLevel(); }
  bool IsLastLevel() const;
  void Restart();
  void Save();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void GenerateRules();
  void FinishLevel();
  void OnUpdate();
  void Load();

  int32_t _currentLevel = 0;
  int32_t _currentIndex = 0;
  LevelDataPtr _levelData;
  std::vector<int32_t> _forbiddenItems;
  std::vector<int32_t> _indexes;
  float _levelTime = 0.0f;
  bool _clockRunning = false;
};

}  // namespace Game
