/*
 * Tallies one level's decisions in memory and, when it ends, merges them into the stored records
 * of its mode. The level's start clears the tally and fixes the mode; each awaited case is
 * remembered, and a decision is judged against the latest one. The tally stays readable after the
 * end, until the next level starts.
 */
#include "game/extras/level_records.hpp"

#include <algorithm>

#include "engine/stored_settings.hpp"
#include "game/extras/expert_mode.hpp"
#include "game/extras/extra_keys.hpp"
#include "game/match/match_manager.hpp"
#include "game/match/score_controller.hpp"

namespace Game {
namespace {

const char* MoneyKey(bool expert) {
  return expert ? ExtraKeys::kExpertBestLevelMoney : ExtraKeys::kBestLevelMoney;
}
const char* RunKey(bool expert) {
  return expert ? ExtraKeys::kExpertLongestRun : ExtraKeys::kLongestRun;
}

}  // namespace

StoredRecords LevelRecords::Stored(bool expert) {
  StoredRecords records;
  // Asks for the keys themselves, since a stored 0 and a missing value both read as 0.
  records.any = engine::Prefs::HasKey(MoneyKey(expert)) || engine::Prefs::HasKey(RunKey(expert));
  records.bestLevelMoney = engine::Prefs::GetInt(MoneyKey(expert), 0);
  records.longestRun = engine::Prefs::GetInt(RunKey(expert), 0);
  return records;
}

void LevelRecords::Awake() {
  _matchManager = MatchManager::Instance();
  _subscriptions.Add<&LevelRecords::OnLevelStarted>(_matchManager->LevelStarted, this);
  _subscriptions.Add<&LevelRecords::OnAwaitPlayerDecision>(_matchManager->AwaitPlayerDecision,
                                                           this);
  _subscriptions.Add<&LevelRecords::OnPlayerDecision>(_matchManager->PlayerDecision, this);
  _subscriptions.Add<&LevelRecords::OnLevelFinished>(_matchManager->LevelFinished, this);
}

std::optional<int32_t> LevelRecords::AccuracyPercent() const {
  if (_decided <= 0) {
    return std::nullopt;
  }
  // Widened to 64 bits so the product cannot overflow; 2 right of 3 gives 200 / 3 = 66.
  return static_cast<int32_t>(int64_t{_right} * 100 / _decided);
}

void LevelRecords::OnLevelStarted(const LevelDataPtr& /*level*/) {
  _running = true;
  _expert = ExpertMode::IsOn();
  _currentBox = nullptr;
  _right = 0;
  _decided = 0;
  _run = 0;
  _longestRun = 0;
  _newBestMoney = false;
  _newLongestRun = false;
}

void LevelRecords::OnAwaitPlayerDecision(CaseData& boxData) {
  // Only the address is kept, so the case must still exist when the decision is made.
  _currentBox = &boxData;
}

void LevelRecords::OnPlayerDecision(bool isAllow) {
  // Judged as the score controller judges it, at the moment of the decision.
  if (!_running || _currentBox == nullptr) {
    return;
  }
  _decided += 1;
  if (ScoreController::IsCorrect(*_currentBox, isAllow)) {
    _right += 1;
    _run += 1;
    _longestRun = std::max(_longestRun, _run);
  } else {
    _run = 0;
  }
}

void LevelRecords::OnLevelFinished(const LevelDataPtr& /*level*/) {
  if (!_running) {
    return;
  }
  _running = false;
  // Read before the writes below, which would hide what was beaten. With nothing stored yet,
  // neither new-record flag is set and the money is stored as it is: a first result of -20 is not
  // raised to the default 0.
  const StoredRecords before = Stored(_expert);
  const int32_t money = ScoreController::Instance()->LevelScore();
  _newBestMoney = before.any && money > before.bestLevelMoney;
  _newLongestRun = before.any && _longestRun > before.longestRun;
  // Raised inside the level's end, so these reach the device in the write that stores the money.
  engine::Prefs::SetInt(MoneyKey(_expert),
                        before.any ? std::max(before.bestLevelMoney, money) : money);
  engine::Prefs::SetInt(RunKey(_expert), std::max(before.longestRun, _longestRun));
  engine::Prefs::Save();
}

}  // namespace Game
