#include <benchmark/benchmark.h>

#include "frame_loops.hpp"

namespace {

// Whole levels of the game scene, played by a perfect player: cases placed, packed, decided and
// returned to the factory, lamps, tweens and the level clock. Each level begins in a freshly
// loaded scene, as in the game. The first level warms up the pools and the event lists; each
// later one is measured from its start up to the frame whose clock ends it. That last frame
// rolls the next level and opens the results: it is counted apart, in allocs_at_level_end.
void BM_GameLevel(benchmark::State& state) {
  const int measuredLevels = static_cast<int>(state.range(0));
  bench::LevelPlayer player(BELTSCAN_BENCH_ASSETS);
  if (!player.Ready()) {
    state.SkipWithError("the results window never took a press");
    return;
  }
  for (auto _ : state) {
    const bench::LevelTotals totals = player.Play(measuredLevels);
    if (!totals.ok) {
      state.SkipWithError("the results window never took a press");
      return;
    }
    state.counters["levels"] = measuredLevels;
    state.counters["frames"] = totals.frames;
    state.counters["placed"] = totals.placed;
    state.counters["decided"] = totals.decided;
    state.counters["returned"] = totals.returned;
    state.counters["allocs_per_frame"] =
        static_cast<double>(totals.duringLevels) / static_cast<double>(totals.frames);
    state.counters["allocs_at_level_end"] = static_cast<double>(totals.atLevelEnds);
  }
}
BENCHMARK(BM_GameLevel)->Arg(3)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
