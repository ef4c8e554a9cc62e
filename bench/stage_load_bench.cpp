#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "content/scene/stage_builder.hpp"
#include "content/scene/stage_loader.hpp"
#include "engine/engine.hpp"

namespace {

namespace fs = std::filesystem;
const fs::path kScene = fs::path(BELTSCAN_BENCH_ASSETS) / "scene";

// The shipped stage with count extra decor solids.
fs::path StageWithDecor(int count) {
  std::ifstream in(kScene / "stage.json");
  nlohmann::json stage = nlohmann::json::parse(in);
  const nlohmann::json solid = stage["decor"].back();
  for (int i = 0; i < count; ++i) {
    nlohmann::json extra = solid;
    extra["name"] = "Extra " + std::to_string(i);
    extra["position"] = {static_cast<float>(i % 100) * 0.1f, 0.0f,
                         -static_cast<float>(i / 100) * 0.1f};
    stage["decor"].push_back(extra);
  }
  const fs::path file =
      fs::temp_directory_path() / ("beltscan-bench-stage-" + std::to_string(getpid()) + ".json");
  std::ofstream(file) << stage.dump();
  return file;
}

// Reading, building and unloading a stage: linear in its size, so the time per decor solid
// stays the same from 1,000 to 8,000 solids (the complexity fit reports N).
void BM_StageLoadBuildUnload(benchmark::State& state) {
  const fs::path file = StageWithDecor(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const content::StageDescription stage = content::LoadStage(file, kScene / "game.json");
    engine::Engine engine;
    content::BuildStage(engine, stage);
    engine.Step(1.0f / 60);
  }
  fs::remove(file);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StageLoadBuildUnload)
    ->RangeMultiplier(2)
    ->Range(1000, 8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
