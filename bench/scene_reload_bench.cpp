#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "content/scene/game_content.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/engine.hpp"
#include "game/match/match_manager.hpp"

namespace {

const std::filesystem::path kAssets = BELTSCAN_BENCH_ASSETS;
constexpr float kFrame = 1.0f / 60;

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

template <class F>
double Timed(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return Milliseconds(std::chrono::steady_clock::now() - start);
}

struct GameScene {
  GameScene() {
    content::RegisterGameScene(engine, content::LoadGameContent(engine, kAssets));
    engine.LoadScene(content::kGameSceneName);
    for (int i = 0; i < 3; ++i) {
      engine.Step(kFrame);
    }
  }
  engine::Engine engine;
};

// What a reload reads: the scene's own files, read and checked (on the worker in a reload).
void BM_SceneFilesRead(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(content::ReadSceneFiles(kAssets / "scene"));
  }
}
BENCHMARK(BM_SceneFilesRead)->Unit(benchmark::kMillisecond);

// The reload the results window asks for: the frame after the press takes over what the worker
// read (here with no frame between the press and it to hide the read in, so it waits for the
// whole read), the next builds the scene. Each frame's time is a counter, in ms.
void BM_SceneReloadInTheBackground(benchmark::State& state) {
  GameScene scene;
  double readFrame = 0.0;
  double buildFrame = 0.0;
  for (auto _ : state) {
    Game::MatchManager::Instance()->RestartScene();
    readFrame += Timed([&] { scene.engine.Step(kFrame); });
    buildFrame += Timed([&] { scene.engine.Step(kFrame); });
  }
  state.counters["read_frame_ms"] =
      benchmark::Counter(readFrame, benchmark::Counter::kAvgIterations);
  state.counters["build_frame_ms"] =
      benchmark::Counter(buildFrame, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SceneReloadInTheBackground)->Unit(benchmark::kMillisecond);

// The same reload read and built in one frame on the main thread.
void BM_SceneReloadAtOnce(benchmark::State& state) {
  GameScene scene;
  double frame = 0.0;
  for (auto _ : state) {
    scene.engine.LoadScene(content::kGameSceneName);
    frame += Timed([&] { scene.engine.Step(kFrame); });
  }
  state.counters["frame_ms"] = benchmark::Counter(frame, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SceneReloadAtOnce)->Unit(benchmark::kMillisecond);

}  // namespace
