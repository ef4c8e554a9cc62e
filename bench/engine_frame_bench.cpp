#include <benchmark/benchmark.h>

#include "alloc_counter.hpp"
#include "frame_loops.hpp"

namespace {

// The bare engine: a scene of spinning objects, one frame per iteration.
void BM_EngineFrame(benchmark::State& state) {
  bench::SpinningEngine engine;
  const uint64_t before = bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    engine.Frame();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_EngineFrame);

// The counter must see an allocation made on purpose, or a zero above means nothing.
void BM_CounterSeesAllocations(benchmark::State& state) {
  const uint64_t before = bench::AllocationCount();
  int64_t n = 0;
  for (auto _ : state) {
    auto* p = new int(7);
    benchmark::DoNotOptimize(p);
    delete p;
    ++n;
  }
  const double perIteration =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(n);
  state.counters["allocs_per_iteration"] = perIteration;
  if (perIteration < 1.0) {
    state.SkipWithError("the allocation counter does not see operator new");
  }
}
BENCHMARK(BM_CounterSeesAllocations);

}  // namespace

BENCHMARK_MAIN();
