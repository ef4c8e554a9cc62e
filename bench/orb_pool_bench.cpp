#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "alloc_counter.hpp"
#include "content/models/model_loader.hpp"
#include "engine/engine.hpp"
#include "engine/template_store.hpp"
#include "game/cases/box_item_view.hpp"
#include "game/pools/orb_pool/orb_pool.hpp"

namespace {

const std::filesystem::path kAssets = BELTSCAN_BENCH_ASSETS;
constexpr int kViews = 1000;

// What the items factory does with the views of cases: spawn at the origin, hang under a box,
// later give back. After the pool has made its clones, one round trip of 1,000 views allocates
// nothing.
void BM_SpawnAndDespawnItemViews(benchmark::State& state) {
  engine::Engine engine;
  engine::TemplateStore store(engine);
  content::ModelLoader loader(store);
  Game::BoxItemView* model = &loader.LoadItem(kAssets / "models/items/pistol.json", "items/pistol");
  engine::Transform& box = engine.CreateGameObject("box").GetTransform();
  std::vector<Game::BoxItemView*> views(kViews);
  const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
  auto roundTrip = [&] {
    for (auto& view : views) {
      view = OrbPoolObject::OrbPool::Spawn(model, glm::vec3(0.0f), identity);
      view->GetTransform().SetParent(&box, true);
    }
    for (Game::BoxItemView* view : views) {
      OrbPoolObject::OrbPool::Despawn(view);
    }
  };
  roundTrip();
  engine.Step(1.0f / 60);
  // Counted around the round trips only: the benchmark library allocates when its loop starts.
  uint64_t allocations = 0;
  int64_t trips = 0;
  for (auto _ : state) {
    const uint64_t before = bench::AllocationCount();
    roundTrip();
    allocations += bench::AllocationCount() - before;
    ++trips;
  }
  state.counters["allocs_per_op"] =
      static_cast<double>(allocations) / static_cast<double>(trips * kViews);
  if (allocations != 0) {
    state.SkipWithError("spawning and despawning pooled views allocated");
  }
}
BENCHMARK(BM_SpawnAndDespawnItemViews)->Unit(benchmark::kMillisecond);

}  // namespace
