#include <benchmark/benchmark.h>

#include <chrono>

#include "app/balance/balance_run.hpp"
#include "app/balance/steady_network_state.hpp"
#include "plugins/plugin_slot.hpp"

namespace {

// The balancing report's work on one thread: each of the shipped 20 levels played once with the
// perfect policy, each run in a fresh session as the report plays it (content loaded, scene and
// interface built, the level played to its results). sim_per_second is the simulated game
// seconds per wall second, the report's single-thread rate.
void BM_BalanceRuns(benchmark::State& state) {
  const plugins::ScopedPlugin<app::balance::SteadyNetworkState> network(
      plugins::NetworkReachability::ReachableViaLocalAreaNetwork);
  app::balance::RunSettings settings;
  settings.assetsDir = BELTSCAN_BENCH_ASSETS;
  int32_t index = 0;
  for (auto _ : state) {
    double simulated = 0.0;
    const auto start = std::chrono::steady_clock::now();
    for (int32_t level = 1; level <= 20; ++level) {
      const app::balance::PlannedRun planned{
          level, app::Options::Policy::Perfect,
          app::balance::RunSeed(1, level, app::Options::Policy::Perfect, index), index};
      simulated += app::balance::PlayOneLevel(planned, settings).figures.simSeconds;
    }
    ++index;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["sim_per_second"] = simulated / wall;
    state.counters["runs"] = 20;
  }
}
BENCHMARK(BM_BalanceRuns)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
