#include <benchmark/benchmark.h>

#include <filesystem>

#include "alloc_counter.hpp"
#include "content/scene/game_content.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/engine.hpp"
#include "game/match/match_manager.hpp"
#include "tween/tweens.hpp"

namespace {

const std::filesystem::path kAssets = BELTSCAN_BENCH_ASSETS;

// One frame of the game scene with a running level: the dispatcher and every subscriber, the
// pointer moving and pressing, and tweens running.
void BM_GameFrameWithRunningLevel(benchmark::State& state) {
  engine::EngineOptions options;
  options.seed = 1;
  engine::Engine engine(std::move(options));
  content::RegisterGameScene(engine, content::LoadGameContent(engine, kAssets));
  engine.LoadScene(content::kGameSceneName);
  engine.Step(1.0f / 60);
  Game::MatchManager::Instance()->ContinueGame();
  auto& spinner = engine.CreateGameObject("spinner");
  tween::Tweens& tweens = tween::Tweens::Of(engine);
  tweens.Rotate(spinner.GetTransform(), {0, 180, 0}, 1.0f).SetUnscaled().SetLoops(-1);
  tweens.Move(spinner.GetTransform(), {0, 2, 0}, 0.5f).SetUnscaled().SetLoops(-1);
  float value = 0.0f;
  tweens.Float([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.3f)
      .SetUnscaled()
      .SetLoops(-1);
  // Warm up, then keep the level from ending while we measure: scaled time stands still, the
  // frame's work does not.
  for (int i = 0; i < 3; ++i) {
    engine.Step(1.0f / 60);
  }
  engine::Time::SetTimeScale(0.0f);
  const uint64_t before = bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    engine::InputState& input = engine.GetInput();
    const float x = static_cast<float>(frames % 500);
    if (frames % 30 == 0) {
      input.PressPointer({x, 900});
    } else if (frames % 30 == 10) {
      input.ReleasePointer({x, 900});
    } else {
      input.MovePointer({x, 900});
    }
    engine.Step(1.0f / 60);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_GameFrameWithRunningLevel);

}  // namespace
