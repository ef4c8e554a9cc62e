// Per-frame code allocates nothing once a level runs: the loops of the frame, level and window
// benchmarks, run briefly, under the benchmarks' count of every global operator new. Counts,
// not timings: the result is the same on any machine.
#include <gtest/gtest.h>

#include "alloc_counter.hpp"
#include "frame_loops.hpp"

namespace {

const std::filesystem::path kAssets = BELTSCAN_ASSETS;

// Allocations made by frames calls of frame, after warm warm-up calls.
template <class Frame>
uint64_t AllocationsIn(int warm, int frames, Frame frame) {
  for (int i = 0; i < warm; ++i) {
    frame();
  }
  const uint64_t before = bench::AllocationCount();
  for (int i = 0; i < frames; ++i) {
    frame();
  }
  return bench::AllocationCount() - before;
}

TEST(NoAllocationTest, TheCounterSeesEveryAllocation) {
  const uint64_t made = AllocationsIn(0, 10, [] {
    int* volatile p = new int(7);  // kept, so the pair cannot be left out
    delete p;
  });
  EXPECT_EQ(made, 10u) << "a zero below would mean nothing";
}

TEST(NoAllocationTest, AnEngineFrame) {
  bench::SpinningEngine engine;
  EXPECT_EQ(AllocationsIn(2, 120, [&] { engine.Frame(); }), 0u);
}

TEST(NoAllocationTest, AGameFrameWithALevelRunning) {
  bench::RunningLevel level(kAssets);
  EXPECT_EQ(AllocationsIn(2, 120, [&] { level.Frame(); }), 0u);
}

TEST(NoAllocationTest, WholeLevelsAfterTheFirst) {
  bench::LevelPlayer player(kAssets);
  ASSERT_TRUE(player.Ready()) << "the results window never took a press";
  const bench::LevelTotals totals = player.Play(2);
  ASSERT_TRUE(totals.ok) << "the results window never took a press";
  ASSERT_GT(totals.decided, 0) << "the levels were played";
  EXPECT_EQ(totals.duringLevels, 0u) << "in " << totals.frames << " frames";
}

TEST(NoAllocationTest, AWindowFrameWithTheGamePlayingItself) {
  bench::WindowGame game(kAssets, 540, 960, true);
  ASSERT_TRUE(game.backend) << "no OpenGL window";
  // As the benchmark: by frame 600 two cases have been answered; then cases come and go.
  EXPECT_EQ(AllocationsIn(600, 120, [&] { game.Frame(); }), 0u);
}

}  // namespace
