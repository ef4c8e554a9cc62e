#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>

#include "app/balance/balance_play.hpp"
#include "app/balance/balance_run.hpp"
#include "app/balance/steady_network_state.hpp"
#include "engine/held_files.hpp"
#include "plugins/plugin_slot.hpp"

namespace {

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The balancing report's work on one thread: each of the shipped 20 levels played once with the
// perfect policy, each run in a fresh session as the report plays it (content loaded, scene and
// interface built, the level played to its results). sim_per_second is the simulated game
// seconds per wall second, the report's single-thread rate; sim_per_cpu_second the same per
// second of this thread's processor time, which holds on a machine that others share.
void BM_BalanceRuns(benchmark::State& state) {
  const plugins::ScopedPlugin<app::balance::SteadyNetworkState> network(
      plugins::NetworkReachability::ReachableViaLocalAreaNetwork);
  app::balance::RunSettings settings;
  settings.assetsDir = BELTSCAN_BENCH_ASSETS;
  // As the report holds them.
  const engine::HeldFiles held;
  int32_t index = 0;
  for (auto _ : state) {
    double simulated = 0.0;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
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
    state.counters["sim_per_cpu_second"] = simulated / (ThreadCpuSeconds() - cpuStart);
    state.counters["runs"] = 20;
  }
}
BENCHMARK(BM_BalanceRuns)->Iterations(3)->Unit(benchmark::kMillisecond);

// The report's runs spread over worker threads as `beltscan balance --levels 1-20 --runs 100
// --policy perfect --jobs N` plays them: 2,000 runs, timed from the first start to the last
// result. cpu_seconds is the processor time of the whole process over all threads.
void BM_BalanceRunsThreaded(benchmark::State& state) {
  app::balance::BalanceOptions options;
  options.policies = {app::Options::Policy::Perfect};
  options.runs = 100;
  const std::vector<app::balance::PlannedRun> plan = app::balance::PlanRuns(options);
  app::balance::RunSettings settings;
  settings.assetsDir = BELTSCAN_BENCH_ASSETS;
  const auto jobs = static_cast<int32_t>(state.range(0));
  std::vector<app::balance::RunResult> results;
  for (auto _ : state) {
    const double cpuStart = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    if (app::balance::PlayRuns(plan, settings, jobs, results, nullptr)) {
      state.SkipWithError("a run failed");
      return;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double simulated = 0.0;
    for (const app::balance::RunResult& run : results) {
      simulated += run.figures.simSeconds;
    }
    state.counters["runs"] = static_cast<double>(plan.size());
    state.counters["sim_per_second"] = simulated / wall;
    state.counters["cpu_seconds"] = ProcessCpuSeconds() - cpuStart;
  }
}
BENCHMARK(BM_BalanceRunsThreaded)
    ->Arg(15)
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
