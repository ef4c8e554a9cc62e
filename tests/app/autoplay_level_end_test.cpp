#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/lib/game_session.hpp"
#include "engine/stored_settings.hpp"
#include "game/levels/level_controller.hpp"
#include "platform/headless/headless_backend.hpp"

namespace {

constexpr const char* kDecision = "\"event\":\"PlayerDecision\"";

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
  std::ostringstream events;
  app::GameSession session(options, events, std::make_unique<engine::MemorySettingsStore>());
  engine::Engine& engine = session.GetEngine();
  headless::HeadlessBackend backend(engine);

  bool endedMidSwipe = false;
  bool decided = false;
  for (int64_t frame = 0; frame < 60 * 60 * 5 && !session.Done(); ++frame) {
    session.BeforeFrame();
    const Game::LevelController* level = engine::FindObjectOfType<Game::LevelController>();
    const bool levelOne = session.Tally().levelsPlayed == 0 && level != nullptr &&
                          level->LevelTime() > 0.0f && level->LevelData() != nullptr;
    decided = decided || events.str().find(kDecision) != std::string::npos;
    if (!endedMidSwipe && levelOne && decided && engine.GetInput().PointerHeld()) {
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
  // Counted in the event stream, from the second level's start on.
  const std::string stream = events.str();
  const size_t secondStart = stream.find("\"event\":\"LevelStarted\",\"LevelNumber\":2,");
  ASSERT_NE(secondStart, std::string::npos);
  int32_t secondDecisions = 0;
  for (size_t at = stream.find(kDecision, secondStart); at != std::string::npos;
       at = stream.find(kDecision, at + 1)) {
    ++secondDecisions;
  }
  EXPECT_EQ(secondDecisions, second.decided);
  EXPECT_GT(second.decided, 10) << "placed " << second.placed;
  EXPECT_GE(second.decided, second.placed - 7) << "cases stood on the belt undecided";
}

}  // namespace
