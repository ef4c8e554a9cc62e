#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "app/lib/game_session.hpp"
#include "engine/stored_settings.hpp"
#include "game/actors/car_controller.hpp"
#include "platform/headless/headless_backend.hpp"

namespace {

struct Played {
  std::string events;  // the wall clock masked
  bool vehiclesDrove = false;
};

Played Play(app::Options::Policy policy, bool shown) {
  app::Options options;
  options.headless = true;
  options.autoplay = true;
  options.levels = 2;
  options.seed = 21;
  options.policy = policy;
  options.assetsDir = BELTSCAN_ASSETS;
  std::ostringstream events;
  app::GameSession session(options, events, std::make_unique<engine::MemorySettingsStore>());
  engine::Engine& engine = session.GetEngine();
  engine.SetFramesShown(shown);
  Played played;
  for (int64_t frame = 0; frame < 60 * 60 * 5 && !session.Done(); ++frame) {
    session.BeforeFrame();
    engine.Step(headless::HeadlessBackend::kFrameTime);
    if (const auto* car = engine.FindObjectOfType<Game::CarController>()) {
      played.vehiclesDrove = played.vehiclesDrove || car->Sequence() != nullptr;
    }
  }
  EXPECT_TRUE(session.Done()) << "the levels never ended";
  played.events =
      std::regex_replace(events.str(), std::regex("\"wallSeconds\":[^,}]*"), "\"wallSeconds\":T");
  return played;
}

// A run that shows nothing skips what only the eye would see (the vehicles, the figures' poses,
// the scrolling textures); every event of the levels, and the frame it falls on, stays the same.
TEST(UnshownFramesTest, LevelsPlayTheSameWhetherOrNotTheFramesAreShown) {
  for (const app::Options::Policy policy :
       {app::Options::Policy::Perfect, app::Options::Policy::Human}) {
    SCOPED_TRACE(static_cast<int>(policy));
    const Played shown = Play(policy, true);
    const Played unshown = Play(policy, false);
    EXPECT_TRUE(shown.vehiclesDrove);
    EXPECT_FALSE(unshown.vehiclesDrove);
    EXPECT_NE(shown.events.find("\"event\":\"PlayerDecision\""), std::string::npos);
    EXPECT_EQ(shown.events, unshown.events);
  }
}

}  // namespace
