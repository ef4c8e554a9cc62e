#include <benchmark/benchmark.h>

#include <filesystem>

#include "alloc_counter.hpp"
#include "app/lib/ui_controls.hpp"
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

// Waits for the results window and taps its next-level button, as a player does; steps on into
// the new scene. Returns false when the button never comes up.
bool ReloadAfterLevel(engine::Engine& engine) {
  for (int i = 0; i < 600; ++i) {
    engine.Step(kFrame);
    if (const auto point = app::ResultsControl()) {
      engine.GetInput().PressPointer(*point);
      engine.GetInput().ReleasePointer(*point);
      for (int k = 0; k < 3; ++k) {  // the tap; the old scene's end; the new scene wakes
        engine.Step(kFrame);
      }
      return true;
    }
  }
  return false;
}

// Whole levels of the game scene, played by a perfect player: cases placed, packed, decided and
// returned to the factory, lamps, tweens and the level clock. Each level begins in a freshly
// loaded scene, as in the game. The first level warms up the pools and the event lists; each
// later one is measured from its start up to the frame whose clock ends it. That last frame
// rolls the next level and opens the results: it is counted apart, in allocs_at_level_end.
void BM_GameLevel(benchmark::State& state) {
  const int measuredLevels = static_cast<int>(state.range(0));
  engine::EngineOptions options;
  options.seed = 1;
  engine::Engine engine(std::move(options));
  content::RegisterGameScene(engine, content::LoadGameContent(engine, kAssets));
  engine.LoadScene(content::kGameSceneName);
  engine.Step(kFrame);
  uint64_t endFrame = 0;
  {
    Player player;
    player.Attach(*Game::MatchManager::Instance());
    Game::MatchManager::Instance()->ContinueGame();
    player.PlayLevel(engine, endFrame);
  }
  if (!ReloadAfterLevel(engine)) {
    state.SkipWithError("the results window never took a press");
    return;
  }

  for (auto _ : state) {
    int frames = 0;
    int placed = 0;
    int decided = 0;
    int returned = 0;
    uint64_t duringLevels = 0;
    uint64_t atLevelEnds = 0;
    for (int level = 0; level < measuredLevels; ++level) {
      Player player;
      Game::MatchManager& hub = *Game::MatchManager::Instance();
      player.Attach(hub);
      const uint64_t before = bench::AllocationCount();
      bench::WatchAllocations(true);
      hub.ContinueGame();
      frames += player.PlayLevel(engine, endFrame);
      bench::WatchAllocations(false);
      duringLevels += endFrame - before;
      atLevelEnds += bench::AllocationCount() - endFrame;
      const int placedNow = Game::ConveyorController::Instance()->PlacedCases();
      placed += placedNow;
      decided += player.decided;
      returned += placedNow - OutCases();
      if (!ReloadAfterLevel(engine)) {
        state.SkipWithError("the results window never took a press");
        return;
      }
    }
    state.counters["levels"] = measuredLevels;
    state.counters["frames"] = frames;
    state.counters["placed"] = placed;
    state.counters["decided"] = decided;
    state.counters["returned"] = returned;
    state.counters["allocs_per_frame"] =
        static_cast<double>(duringLevels) / static_cast<double>(frames);
    state.counters["allocs_at_level_end"] = static_cast<double>(atLevelEnds);
  }
}
BENCHMARK(BM_GameLevel)->Arg(3)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
