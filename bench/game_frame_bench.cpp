#include <benchmark/benchmark.h>

#include <filesystem>

#include "alloc_counter.hpp"
#include "content/config/configuration.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/engine.hpp"
#include "game/levels/level_controller.hpp"

namespace {

const std::filesystem::path kAssets = BELTSCAN_BENCH_ASSETS;

// One frame of the game scene with a running level: the dispatcher and every subscriber.
void BM_GameFrameWithRunningLevel(benchmark::State& state) {
  engine::EngineOptions options;
  options.seed = 1;
  engine::Engine engine(std::move(options));
  content::RegisterGameScene(engine, content::LoadConfiguration(kAssets / "config"));
  engine.LoadScene(content::kGameSceneName);
  engine.Step(1.0f / 60);
  Game::LevelController::Instance()->StartLevel();
  // Warm up, then keep the level from ending while we measure.
  engine.Step(1.0f / 60);
  engine::Time::SetTimeScale(0.0f);
  const uint64_t before = bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    engine.Step(1.0f / 60);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_GameFrameWithRunningLevel);

}  // namespace
