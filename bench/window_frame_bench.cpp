#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "alloc_counter.hpp"
#include "bare_quad.hpp"
#include "frame_loops.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace {

const std::filesystem::path kAssets = BELTSCAN_BENCH_ASSETS;
using bench::WindowGame;

// Frames of the game scene with the level running: cases in the scanner answered by swipes, the
// money text flying, the level bar filling, the belts running. Warmed up by the first cases, then
// measured over a fixed stretch that holds several answers.
void BM_WindowFrame(benchmark::State& state) {
  WindowGame game(kAssets, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                  true);
  if (!game.backend) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  // Seed 1: the first case stands in the scanner by frame 350 and is answered a few frames later;
  // by frame 600 the second has been too.
  for (int i = 0; i < 600; ++i) {
    game.Frame();
  }
  const uint64_t before = bench::AllocationCount();
  int64_t frames = 0;
  bench::WatchAllocations(true);
  for (auto _ : state) {
    game.Frame();
    ++frames;
  }
  bench::WatchAllocations(false);
  // Read before the counters are written: adding a counter allocates.
  const uint64_t allocations = bench::AllocationCount() - before;
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_WindowFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Iterations(240)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The bare program's window: unseen, on the offscreen driver unless another is asked for.
std::unique_ptr<sdl::SdlWindow> HiddenWindow(sdl::WindowOptions options) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  options.visible = false;
  std::string error;
  return sdl::SdlWindow::Create(options, error);
}

// The yardstick beside it, in the same kind of window: a clear and one full-screen textured
// quad a frame, what a bare SDL2 + OpenGL program draws.
void BM_BareQuadFrame(benchmark::State& state) {
  sdl::WindowOptions windowOptions;
  windowOptions.width = static_cast<int>(state.range(0));
  windowOptions.height = static_cast<int>(state.range(1));
  auto window = HiddenWindow(windowOptions);
  if (!window) {
    state.SkipWithError("no OpenGL window");
    return;
  }
  window->SetSwapInterval(0);
  const glm::ivec2 size = window->DrawableSize();
  BareQuad quad;
  int64_t frames = 0;
  for (auto _ : state) {
    quad.Draw(size.x, size.y, true);
    window->Present();
    glFinish();
    ++frames;
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareQuadFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Iterations(240)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// From nothing to the first frame on screen: assets read, window and OpenGL up, shaders built,
// the scene built and drawn. Argument 0: a first start, every program compiled (the driver's own
// shader cache, where it has one, stays as it is); 1: a later start, the programs linked from
// the binaries the first kept (where the driver offers binaries; otherwise the same as 0).
void BM_TimeToFirstFrame(benchmark::State& state) {
  const std::filesystem::path programs = std::filesystem::temp_directory_path() /
                                         ("beltscan-bench-programs-" + std::to_string(getpid()));
  std::filesystem::remove_all(programs);
  const bool kept = state.range(0) != 0;
  if (kept) {
    WindowGame first(kAssets, 540, 960, false, programs);
  }
  for (auto _ : state) {
    if (!kept) {
      std::filesystem::remove_all(programs);
    }
    const auto start = std::chrono::steady_clock::now();
    WindowGame game(kAssets, 540, 960, false, programs);
    if (!game.backend) {
      state.SkipWithError("no OpenGL window");
      return;
    }
    game.Frame();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  std::filesystem::remove_all(programs);
}
BENCHMARK(BM_TimeToFirstFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The yardstick beside it: the bare program's first frame in the same kind of window, timed the
// same way. Argument 0: the window cleared; 1: one full-screen textured quad drawn, which on a
// software rasteriser is where the first shader is compiled into machine code.
void BM_BareFirstFrame(benchmark::State& state) {
  const bool quad = state.range(0) != 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto window = HiddenWindow(sdl::WindowOptions{});
    if (!window) {
      state.SkipWithError("no OpenGL window");
      return;
    }
    const glm::ivec2 size = window->DrawableSize();
    if (quad) {
      BareQuad picture;
      picture.Draw(size.x, size.y, true);
      glFinish();
    } else {
      BareQuad::Clear(size.x, size.y);
      glFinish();
    }
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}
BENCHMARK(BM_BareFirstFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
