#pragma once

#include "engine/stored_settings.hpp"

namespace Game {

// The stored keys of what the game adds to its design; none of them changes the meaning of a
// key the design keeps. All are whole numbers.
struct ExtraKeys {
  // 1 = the expert switch is on; absent or 0 = off.
  static constexpr const char* kExpertMode = "ExpertMode";
  // The most money one level has earned, and the longest run of right answers in one level; each
  // pair for play with the expert switch off and on.
  static constexpr const char* kBestLevelMoney = "BestLevelMoney";
  static constexpr const char* kLongestRun = "LongestRun";
  static constexpr const char* kExpertBestLevelMoney = "ExpertBestLevelMoney";
  static constexpr const char* kExpertLongestRun = "ExpertLongestRun";
  // 1 once the player has swiped the case the hand showed.
  static constexpr const char* kSwipeHintShown = "SwipeHintShown";

  static engine::StoredKinds StoredKinds();
};

}  // namespace Game
