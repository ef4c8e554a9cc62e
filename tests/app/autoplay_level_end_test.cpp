#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/lib/game_session.hpp"
#include "engine/stored_settings.hpp"
#include "game/levels/level_controller.hpp"
#include "game/match/match_manager.hpp"
#include "platform/headless/headless_backend.hpp"

namespace {

// Decisions of the hub, counted per level.
struct Decisions {
  int32_t count = 0;
  void Take(bool /*allow*/) { ++count; }
};

// The autoplay player swipes once for each case in the scanner. A level that ends while its
// finger is down, between the press and the release of a swipe, must not leave the finger down
// for the next level: a press on a held pointer is no press, that level's first swipe would be
// lost, its first case never decided and the belt would stand still until its time ran out.
TEST(AutoplayLevelEndTest, ALevelEndingInTheMiddleOfASwipeLeavesTheNextLevelPlayable) {
  app::Options options;
  options.headless = true;
  options.autoplay = true;
  options.levels = 2;
  options.seed = 12;
  options.assetsDir = BELTSCAN_ASSETS;
  options.quiet = true;
  std::ostream silent(nullptr);
  Decisions decisions;
  app::GameSession session(options, silent, std::make_unique<engine::MemorySettingsStore>());
  engine::Engine& engine = session.GetEngine();
  headless::HeadlessBackend backend(engine);

  bool endedMidSwipe = false;
  int32_t levelOneDecisions = 0;
  Game::MatchManager* hub = nullptr;
  for (int64_t frame = 0; frame < 60 * 60 * 5 && !session.Done(); ++frame) {
    Game::MatchManager* current = engine::FindObjectOfType<Game::MatchManager>();
    if (current != hub && current != nullptr) {
      // A new scene: a new hub.
      hub = current;
      if (endedMidSwipe && levelOneDecisions == 0) {
        levelOneDecisions = decisions.count;
      }
      decisions.count = 0;
      hub->PlayerDecision.Add(engine::Delegate<bool>::Bind<&Decisions::Take>(&decisions));
    }
    session.BeforeFrame();
    const Game::LevelController* level = engine::FindObjectOfType<Game::LevelController>();
    const bool levelOne = session.Tally().levelsPlayed == 0 && level != nullptr &&
                          level->LevelTime() > 0.0f && level->LevelData() != nullptr;
    if (!endedMidSwipe && levelOne && decisions.count > 0 && engine.GetInput().PointerHeld()) {
      // The finger has just come down: this frame lasts as long as what is left of the level.
      const float left = level->LevelData()->Time() - level->LevelTime();
      const int32_t reached = level->CurrentLevel();
      engine.GetTime().timeScale = (left + 0.1f) / headless::HeadlessBackend::kFrameTime;
      backend.RunFrame();
      engine.GetTime().timeScale = 1.0f;
      endedMidSwipe = true;
      ASSERT_EQ(level->CurrentLevel(), reached + 1) << "the level did not end";
      ASSERT_TRUE(engine.GetInput().PointerHeld());
      continue;
    }
    backend.RunFrame();
  }
  ASSERT_TRUE(endedMidSwipe);
  ASSERT_TRUE(session.Done()) << "the second level never ended";
  const app::AutoplayPlayer::LevelFigures& second = session.Tally().last;
  EXPECT_EQ(second.level, 2);
  EXPECT_GT(levelOneDecisions, 0);
  EXPECT_GT(second.decided, 10) << "placed " << second.placed;
  EXPECT_GE(second.decided, second.placed - 7) << "cases stood on the belt undecided";
}

}  // namespace
