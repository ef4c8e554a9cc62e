#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/transform.hpp"

namespace {

// An object of N children made, moved into the scene that outlives loads, and destroyed: the
// path a model's markers take when its template is built and a case made of it. Linear in N
// (the complexity fit reports N): each move and each destruction is one pass over the scene.
void BM_SubtreeMovedAndDestroyed(benchmark::State& state) {
  engine::Engine engine;
  const auto children = static_cast<int>(state.range(0));
  for (auto _ : state) {
    engine::GameObject& root = engine.CreateGameObject("root");
    for (int i = 0; i < children; ++i) {
      engine.CreateGameObject("marker", &root.GetTransform());
    }
    engine.DontDestroyOnLoad(root);
    engine.Destroy(&root);
    engine.Step(1.0f / 60);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SubtreeMovedAndDestroyed)
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
