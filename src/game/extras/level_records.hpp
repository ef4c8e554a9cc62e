#pragma once

#include <cstdint>
#include <optional>

#include "engine/ref.hpp"
#include "game/conveyor/case_data.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/levels/level_data.hpp"

namespace Game {

class MatchManager;

// The best a player has done: the most money of one level and the longest run of right answers.
struct StoredRecords {
  int32_t bestLevelMoney = 0;
  int32_t longestRun = 0;
  // Whether any level has been finished in this mode.
  bool any = false;
};

// Follows the level's decisions: how many were right of those decided, the longest run of right
// answers, and at the level's end the records of the mode the level was played in, stored in the
// same write as the level's money and number.
class LevelRecords : public MonoSingleton<LevelRecords> {
 public:
  using MonoSingleton::MonoSingleton;

  static StoredRecords Stored(bool expert);

  int32_t Right() const { return _right; }
  int32_t Decided() const { return _decided; }
  int32_t LongestRun() const { return _longestRun; }
  // Whole percent of right decisions among those decided, rounded down; none before the first.
  std::optional<int32_t> AccuracyPercent() const;
  bool Expert() const { return _expert; }
  // Set at the level's end when it beat a record stored before it.
  bool NewBestMoney() const { return _newBestMoney; }
  bool NewLongestRun() const { return _newLongestRun; }

  void OnLevelStarted(const LevelDataPtr& level);
  void OnAwaitPlayerDecision(CaseData& boxData);
  void OnPlayerDecision(bool isAllow);
  void OnLevelFinished(const LevelDataPtr& level);

 protected:
  void Awake() override;

 private:
  engine::Ref<MatchManager> _matchManager;
  CaseData* _currentBox = nullptr;
  bool _running = false;
  bool _expert = false;
  int32_t _right = 0;
  int32_t _decided = 0;
  int32_t _run = 0;
  int32_t _longestRun = 0;
  bool _newBestMoney = false;
  bool _newLongestRun = false;
};

}  // namespace Game
