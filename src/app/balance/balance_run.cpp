/*
 * Plays one level without a window and returns the figures the autoplay player tallied. RunSeed
 * turns a run's place in the report into its seed, which reaches PlayOneLevel inside the planned
 * run. PlayOneLevel then builds a session of its own, steps it frame by frame until it is done,
 * and only then reads the tally.
 */
#include "app/balance/balance_run.hpp"

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>

#include "app/lib/game_session.hpp"
#include "engine/log.hpp"
#include "engine/stored_settings.hpp"
#include "game/config/settings.hpp"
#include "platform/headless/headless_backend.hpp"

namespace app::balance {

namespace {

// The SplitMix64 step. Each operation can be undone modulo 2^64, so different inputs give
// different outputs.
uint64_t SplitMix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// A level that has not ended after this much play is a broken one.
constexpr int64_t kFrameLimit = static_cast<int64_t>(60 * 60 * 60);

}  // namespace

uint64_t RunSeed(uint64_t baseSeed, int32_t level, Options::Policy policy, int32_t index) {
  uint64_t x = SplitMix(baseSeed);
  // Mixing between the parts makes their order count: level 2 with index 3 takes another path than
  // level 3 with index 2. The casts through uint32_t keep a negative number from filling the upper
  // half with ones.
  x = SplitMix(x ^ static_cast<uint64_t>(static_cast<uint32_t>(level)));
  x = SplitMix(x ^ static_cast<uint64_t>(policy));
  return SplitMix(x ^ static_cast<uint64_t>(static_cast<uint32_t>(index)));
}

RunResult PlayOneLevel(const PlannedRun& planned, const RunSettings& settings) {
  Options options;
  options.headless = true;
  options.autoplay = true;
  options.levels = 1;
  options.quiet = true;
  options.seed = planned.seed;
  options.assetsDir = settings.assetsDir;
  options.policy = planned.policy;
  options.reaction = settings.reactionMin;
  options.reactionMax = settings.reactionMax;
  options.mistakes = settings.mistakes;

  // Thousands of runs: only what goes wrong is worth printing.
  engine::Log::SetPrintLevel(engine::LogLevel::Warning);
  auto store = std::make_unique<engine::MemorySettingsStore>();
  store->SetInt("CurrentLevel", planned.level - 1);
  store->SetInt("Money", 0);
  // No stream: the summary line is not written anywhere.
  std::ostream silent(nullptr);
  GameSession session(options, silent, std::move(store));
  // Built on the session's engine, so it is declared after the session and destroyed before it.
  headless::HeadlessBackend backend(session.GetEngine());
  for (int64_t frame = 0; !session.Done(); ++frame) {
    // 216000 frames, an hour at 60 frames a second.
    if (frame >= kFrameLimit) {
      throw std::runtime_error("level " + std::to_string(planned.level) +
                               " did not end within an hour of play");
    }
    session.BeforeFrame();
    backend.RunFrame();
  }
  RunResult result;
  result.planned = planned;
  result.figures = session.Tally().last;
  const auto& levels = Game::Settings::Levels();
  // Levels count from 1 and the table from 0, so level 3 reads entry 2. A level past the end takes
  // the last entry.
  const auto& range = levels[static_cast<size_t>(
      std::clamp<int32_t>(planned.level - 1, 0, static_cast<int32_t>(levels.size()) - 1))];
  result.timeMin = range.Time.Min;
  result.timeMax = range.Time.Max;
  return result;
}

}  // namespace app::balance
