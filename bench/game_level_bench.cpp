#include <benchmark/benchmark.h>

#include <filesystem>

#include "alloc_counter.hpp"
#include "content/scene/game_content.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/engine.hpp"
#include "engine/event.hpp"
#include "game/conveyor/case_factory.hpp"
#include "game/conveyor/conveyor_controller.hpp"
#include "game/match/match_manager.hpp"
#include "game/match/score_controller.hpp"

namespace {

const std::filesystem::path kAssets = BELTSCAN_BENCH_ASSETS;
constexpr float kFrame = 1.0f / 60;
constexpr int kMaxLevelFrames = 60 * 60 * 10;

// Answers every case that waits in the scanner, rightly, with an arrow key a few frames later,
// and counts what the level did.
struct Player {
  engine::Subscriptions subscriptions;
  bool finished = false;
  int waiting = -1;  // frames until the answer; -1: no case waits
  bool accept = false;
  int decided = 0;

  void Attach(Game::MatchManager& hub) {
    subscriptions.Add(hub.AwaitPlayerDecision,
                      engine::Delegate<Game::CaseData&>::FromCallable([this](Game::CaseData& c) {
                        waiting = 6;
                        accept = !Game::ScoreController::IsContainsOutlaw(c);
                      }));
    subscriptions.Add(hub.PlayerDecision,
                      engine::Delegate<bool>::FromCallable([this](bool) { ++decided; }));
    subscriptions.Add(hub.LevelFinished,
                      engine::Delegate<const Game::LevelDataPtr&>::FromCallable(
                          [this](const Game::LevelDataPtr&) { finished = true; }));
  }

  void WriteInput(engine::InputState& input) {
    input.ReleaseKey(engine::KeyCode::LeftArrow);
    input.ReleaseKey(engine::KeyCode::RightArrow);
    if (waiting > 0 && --waiting == 0) {
      input.PressKey(accept ? engine::KeyCode::LeftArrow : engine::KeyCode::RightArrow);
      waiting = -1;
    }
  }

  // Plays until the level clock runs out; returns the frames played before that frame, and in
  // allocsBeforeEnd the allocation count when that frame began.
  int PlayLevel(engine::Engine& engine, uint64_t& allocsBeforeEnd) {
    finished = false;
    int frames = 0;
    while (frames < kMaxLevelFrames) {
      WriteInput(engine.GetInput());
      allocsBeforeEnd = bench::AllocationCount();
      engine.Step(kFrame);
      if (finished) {
        break;
      }
      ++frames;
    }
    return frames;
  }
};

int OutCases() {
  int out = 0;
  for (const auto& list : Game::CaseFactory::Instance()->ActiveCases()) {
    out += static_cast<int>(list.cases.size());
  }
  return out;
}

// One whole level of the game scene, played by a perfect player: cases placed, packed, decided
// and returned to the factory, lamps, tweens and the level clock. The first level warms up the
// pools and the event lists; the second is measured from its start (which also takes back the
// cases the first left on the belt) up to the frame whose clock ends it. That last frame rolls
// the next level and opens the results: it is counted apart, in allocs_at_level_end.
void BM_GameLevel(benchmark::State& state) {
  engine::EngineOptions options;
  options.seed = 1;
  engine::Engine engine(std::move(options));
  content::RegisterGameScene(engine, content::LoadGameContent(engine, kAssets));
  engine.LoadScene(content::kGameSceneName);
  engine.Step(kFrame);
  Game::MatchManager& hub = *Game::MatchManager::Instance();
  Player player;
  player.Attach(hub);
  uint64_t endFrame = 0;
  hub.ContinueGame();
  player.PlayLevel(engine, endFrame);
  for (int i = 0; i < 60; ++i) {  // the results come up; nothing is pressed
    engine.Step(kFrame);
  }

  for (auto _ : state) {
    const int placedBefore = Game::ConveyorController::Instance()->PlacedCases();
    const int outBefore = OutCases();
    const int decidedBefore = player.decided;
    const uint64_t before = bench::AllocationCount();
    bench::WatchAllocations(true);
    hub.ContinueGame();
    const int frames = player.PlayLevel(engine, endFrame);
    bench::WatchAllocations(false);
    const uint64_t duringLevel = endFrame - before;
    const uint64_t atLevelEnd = bench::AllocationCount() - endFrame;
    const int placed = Game::ConveyorController::Instance()->PlacedCases() - placedBefore;
    state.counters["frames"] = frames;
    state.counters["placed"] = placed;
    state.counters["decided"] = player.decided - decidedBefore;
    state.counters["returned"] = outBefore + placed - OutCases();
    state.counters["allocs_per_frame"] =
        static_cast<double>(duringLevel) / static_cast<double>(frames);
    state.counters["allocs_at_level_end"] = static_cast<double>(atLevelEnd);
  }
}
BENCHMARK(BM_GameLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
