/*
 * Plays the first level headless and checks that repeated presses of START still give one
 * LevelStarted and one LevelFinished event. Each case feeds its presses in through a script file
 * named in the options, or writes them into the engine's input between BeforeFrame and RunFrame.
 * The session logs its events as JSON lines into a string stream, which is parsed after the last
 * frame. A further 120 frames then check that the level clock stands still.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/lib/game_session.hpp"
#include "app/lib/ui_controls.hpp"
#include "engine/stored_settings.hpp"
#include "game/levels/level_controller.hpp"
#include "platform/headless/headless_backend.hpp"

namespace {

namespace fs = std::filesystem;

enum class Press { Mouse, Touch, Key, Script };

struct PressCase {
  const char* name;
  Press by;
  // Frames whose input presses START; 0 alone: every frame.
  std::vector<int64_t> frames;
};

std::ostream& operator<<(std::ostream& out, const PressCase& c) {
  return out << c.name;
}

// For LevelStarted the time is taken as the level's length in seconds: 30.51 s gives ceil(1830.6)
// = 1831 frames between start and finish, give or take one.
struct Moment {
  int64_t frame = 0;
  float time = 0.0f;
};

// START pressed again while the start menu fades out, however it is pressed, starts nothing
// more: the one level runs on one clock, ends when its time is up, and nothing after it runs
// or is stored while the results window waits.
class StartPressesTest : public ::testing::TestWithParam<PressCase> {
 protected:
  void TearDown() override {
    if (!script.empty()) {
      fs::remove(script);
    }
  }

  // The frame loop counts from 1, so 0 is free to mean every frame: {0} matches each frame, {2, 5}
  // only those two.
  bool PressedAt(int64_t frame) const {
    const auto& frames = GetParam().frames;
    return (frames.size() == 1 && frames[0] == 0) ||
           std::find(frames.begin(), frames.end(), frame) != frames.end();
  }

  fs::path script;
};

TEST_P(StartPressesTest, StartsTheLevelOnceOnOneClock) {
  constexpr int64_t kFrames = 4000;
  app::Options options;
  options.headless = true;
  options.seed = 1;
  options.assetsDir = BELTSCAN_ASSETS;
  if (GetParam().by == Press::Script) {
    script = fs::temp_directory_path() / ("beltscan-start-presses-" + std::to_string(getpid()));
    // The stream closes at the end of this block, so the script is fully on disk before the
    // session is built.
    std::ofstream lines(script);
    for (int64_t frame = 1; frame <= kFrames; ++frame) {
      if (PressedAt(frame)) {
        lines << frame << " start\n";
      }
    }
    options.script = script;
  }
  std::ostringstream events;
  app::GameSession session(options, events, std::make_unique<engine::MemorySettingsStore>());
  engine::Engine& engine = session.GetEngine();
  engine::InputState& input = engine.GetInput();
  headless::HeadlessBackend backend(engine);

  bool held = false;
  for (int64_t frame = 1; frame <= kFrames; ++frame) {
    session.BeforeFrame();
    // Ends the press of the frame before, so a mouse or touch press spans exactly one RunFrame.
    if (held) {
      input.EndTouch(1, input.PointerPosition());
      input.ReleasePointer(input.PointerPosition());
      held = false;
    }
    const auto start = app::StartControl();
    if (PressedAt(frame) && GetParam().by != Press::Script) {
      if (GetParam().by != Press::Key) {
        // Also guards the case itself: if START were gone by frame 5, the second press would test
        // nothing.
        ASSERT_TRUE(start) << "START takes no presses at frame " << frame;
      }
      if (GetParam().by == Press::Key) {
        // Down and up fall within the same frame, so a key needs no release through held.
        input.PressKey(engine::KeyCode::Return);
        input.ReleaseKey(engine::KeyCode::Return);
      } else {
        // A finger is the primary pointer as well, as the backends write it.
        if (GetParam().by == Press::Touch) {
          input.BeginTouch(1, *start);
        }
        input.PressPointer(*start);
        held = true;
      }
    }
    backend.RunFrame();
  }

  std::vector<Moment> started;
  std::vector<Moment> finished;
  std::istringstream stream(events.str());
  for (std::string line; std::getline(stream, line);) {
    const auto event = nlohmann::json::parse(line);
    const std::string name = event.value("event", "");
    if (name == "LevelStarted" || name == "LevelFinished") {
      (name == "LevelStarted" ? started : finished)
          .push_back({event["frame"].get<int64_t>(), event["Time"].get<float>()});
    }
  }
  // Both sizes are asserted, not just expected, because the checks below read element 0.
  ASSERT_EQ(started.size(), 1u);
  ASSERT_EQ(finished.size(), 1u);
  // One clock: the level lasts its whole time, a frame of 1/60 s at a time.
  EXPECT_NEAR(static_cast<double>(finished[0].frame - started[0].frame),
              std::ceil(started[0].time * 60.0), 1.0);
  const Game::LevelController* level = Game::LevelController::Instance();
  EXPECT_EQ(level->LevelData()->LevelNumber(), 2) << "the next level waits, unstarted";
  // Compared exactly after 120 more frames, 2 s of play, so even one tick of a clock still running
  // would show.
  const float clock = level->LevelTime();
  for (int i = 0; i < 120; ++i) {
    session.BeforeFrame();
    backend.RunFrame();
  }
  EXPECT_EQ(level->LevelTime(), clock) << "a clock runs on after the level's end";
  // Read after the extra frames, so a store made during them is caught too.
  EXPECT_EQ(engine.Store().GetInt("CurrentLevel"), 1);
}

INSTANTIATE_TEST_SUITE_P(ByEveryInput, StartPressesTest,
                         ::testing::Values(PressCase{"Mouse", Press::Mouse, {2, 5}},
                                           PressCase{"Touch", Press::Touch, {2, 5}},
                                           PressCase{"Key", Press::Key, {2, 5}},
                                           PressCase{"Script", Press::Script, {2, 5}},
                                           PressCase{"ScriptEveryFrame", Press::Script, {0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
