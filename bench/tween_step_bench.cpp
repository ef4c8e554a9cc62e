/*
 * Fills one engine with looping tweens, steps it by 1/60 s per iteration and divides the
 * allocations counted meanwhile by the frames stepped. Anything above zero turns the benchmark
 * into an error. The setup and one first step run before the starting count is read, so what they
 * allocate is not charged to the measured frames.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "alloc_counter.hpp"
#include "engine/engine.hpp"
#include "tween/tweens.hpp"

namespace {

// A screenful of running tweens of every kind, one frame per iteration. Stepping them must not
// allocate.
void BM_TweenStep(benchmark::State& state) {
  engine::Engine engine;
  tween::Tweens& tweens = tween::Tweens::Of(engine);
  const std::array<glm::vec3, 3> waypoints = {glm::vec3(1, 0, 2), glm::vec3(3, 0, 1),
                                              glm::vec3(4, 1, 4)};
  tween::PathOptions facing;
  facing.lookAtPath = true;
  int calls = 0;
  float alpha = 0.0f;
  for (int i = 0; i < 40; ++i) {
    auto& t = engine.CreateGameObject("mover").GetTransform();
    auto& u = engine.CreateGameObject("spinner").GetTransform();
    auto& v = engine.CreateGameObject("walker").GetTransform();
    tweens.Move(t, {5, 0, 0}, 0.5f).SetLoops(-1);
    tweens.Rotate(u, {0, 170, 0}, 0.7f).SetLoops(-1).SetEase(tween::Ease::InOutSine);
    tweens.Path(v, waypoints, 0.9f, facing).SetLoops(-1);
    tweens.Float([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.3f).SetLoops(-1);
    // One pass of the sequence takes 0.2 + 0.2 + 0.1 = 0.5 s, or 30 frames at 1/60 s.
    tweens.NewSequence()
        .Append(tweens.Scale(t, 1.3f, 0.2f))
        .AppendCallback([&] { ++calls; })
        .Append(tweens.Scale(t, 1.0f, 0.2f))
        .AppendInterval(0.1f)
        .SetLoops(-1);
  }
  engine.Step(1.0f / 60);
  const uint64_t before = bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    engine.Step(1.0f / 60);
    ++frames;
  }
  // Worked out before state.counters is touched, since adding a counter can allocate. 25
  // allocations over 100 frames would give 0.25.
  const double perFrame =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
  state.counters["allocs_per_frame"] = perFrame;
  state.counters["tweens"] = tweens.ActiveCount();
  benchmark::DoNotOptimize(calls);
  if (perFrame > 0.0) {
    state.SkipWithError("stepping tweens allocates");
  }
}
BENCHMARK(BM_TweenStep);

}  // namespace
