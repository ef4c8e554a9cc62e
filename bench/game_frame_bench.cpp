#include <benchmark/benchmark.h>

#include <filesystem>

#include "alloc_counter.hpp"
#include "frame_loops.hpp"

namespace {

// One frame of the game scene with a running level: the dispatcher and every subscriber, the
// pointer moving and pressing, and tweens running.
void BM_GameFrameWithRunningLevel(benchmark::State& state) {
  bench::RunningLevel level(BELTSCAN_BENCH_ASSETS);
  const uint64_t before = bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    level.Frame();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_GameFrameWithRunningLevel);

}  // namespace
