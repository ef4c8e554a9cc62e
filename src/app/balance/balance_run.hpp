#pragma once

#include <cstdint>
#include <filesystem>

#include "app/lib/autoplay_player.hpp"
#include "app/lib/options.hpp"

namespace app::balance {

// One simulated level: which, how it was played, and what came of it.
struct PlannedRun {
  int32_t level = 1;  // as the player sees it, from 1
  Options::Policy policy = Options::Policy::Perfect;
  uint64_t seed = 0;
  int32_t index = 0;  // the run's number among the runs of its level and policy
};

struct RunResult {
  PlannedRun planned;
  AutoplayPlayer::LevelFigures figures;
  float timeMin = 0.0f;  // the configured range of the level's length
  float timeMax = 0.0f;
};

struct RunSettings {
  std::filesystem::path assetsDir;
  float reactionMin = 0.4f;
  float reactionMax = 1.2f;
  float mistakes = 0.03f;
};

// The seed of one run, from the report's seed and the run's place; the same for any number of
// worker threads.
uint64_t RunSeed(uint64_t baseSeed, int32_t level, Options::Policy policy, int32_t index);

// Plays the level in a fresh engine whose stored progress says the level before it is done,
// with no money yet. Throws content::ContentError for broken assets, and std::runtime_error
// when the level never ends.
RunResult PlayOneLevel(const PlannedRun& planned, const RunSettings& settings);

}  // namespace app::balance
