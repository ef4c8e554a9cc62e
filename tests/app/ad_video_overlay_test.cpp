/*
 * Drives an ad video from request to result through the controller, the overlay and pointer input.
 * The fixture steps the engine once, freezes game time and collects what VideoCompleted reports;
 * the tests then show an ad, let real time run and press the screen. Together they pin that a
 * result comes only when the video is closed: true after the countdown has ended, false before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/lib/ad_video_overlay.hpp"
#include "engine/engine.hpp"
#include "game/services/ads/ad_reward_controller.hpp"
#include "plugins/ads/desktop_ad_network.hpp"
#include "plugins/network/fake_network_state.hpp"
#include "uikit/canvas.hpp"
#include "uikit/label.hpp"
#include "uikit/rect_transform.hpp"

namespace {

// Keeps each reported value, so a test can tell a missing or repeated result from a wrong one.
struct Results {
  std::vector<bool> values;
  void Take(bool value) { values.push_back(value); }
};

// The game's ad controller and the desktop network's video on a 540 × 960 screen, with the
// game's time standing still, as it may while a video shows.
class AdVideoOverlayTest : public ::testing::Test {
 protected:
  AdVideoOverlayTest() {
    // These flags are static and outlive the fixture, so they are cleared here and again in the
    // destructor.
    AdRewardController::InternetConnection = false;
    AdRewardController::RewardAvailable = false;
    engine.GetInput().SetScreenSize(540, 960);
    controller = engine.CreateGameObject(AdRewardController::kReceiverName)
                     .AddComponent<AdRewardController>();
    overlay = engine.CreateGameObject("Tools").AddComponent<app::AdVideoOverlay>(*ads);
    engine.Step(0.016f);
    engine.GetTime().timeScale = 0.0f;
    controller->VideoCompleted.Add(engine::Delegate<bool>::Bind<&Results::Take>(&results));
  }
  ~AdVideoOverlayTest() override {
    AdRewardController::InternetConnection = false;
    AdRewardController::RewardAvailable = false;
  }
  // The 1e-4 margin absorbs float drift in t, so 2.5 seconds makes 25 steps and not a 26th.
  void RunRealSeconds(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) {
      engine.Step(0.1f);
    }
  }
  // A press and a release on the close control, each in a frame of its own, as a finger does.
  void TapClose() {
    // The canvas must be laid out for this screen size before the control's centre is read.
    overlay->Screen()->GetComponent<uikit::Canvas>()->Layout({540, 960}, nullptr, nullptr);
    const glm::vec2 at = overlay->CloseControl()->ScreenCenter();
    // Top right, inside the screen.
    EXPECT_GT(at.x, 400.0f);
    EXPECT_GT(at.y, 800.0f);
    EXPECT_LT(at.y, 960.0f);
    engine.GetInput().PressPointer(at);
    engine.Step(0.016f);
    engine.GetInput().ReleasePointer(at);
    engine.Step(0.016f);
  }
  bool Showing() const { return overlay->Screen()->ActiveSelf(); }

  // Members are destroyed in reverse order, so the engine goes while both plugins still exist.
  plugins::ScopedPlugin<plugins::FakeNetworkState> network;
  plugins::ScopedPlugin<plugins::DesktopAdNetwork> ads;
  engine::Engine engine;
  AdRewardController* controller = nullptr;
  app::AdVideoOverlay* overlay = nullptr;
  Results results;
};

TEST_F(AdVideoOverlayTest, AVideoWatchedToItsEndAndClosedGivesTheReward) {
  EXPECT_FALSE(Showing());
  ASSERT_TRUE(controller->ShowRewardAd(ListRewardAds::FinishWindow));
  engine.Step(0.016f);
  EXPECT_TRUE(Showing());
  EXPECT_EQ(overlay->Countdown()->Text(), "Reward in 5 s");
  // At most 2.516 of the 5 seconds have then gone; the 2.484 left are shown rounded up, as 3.
  RunRealSeconds(2.5f);
  EXPECT_EQ(overlay->Countdown()->Text(), "Reward in 3 s");
  RunRealSeconds(2.6f);
  EXPECT_EQ(overlay->Countdown()->Text(), "Reward earned");
  EXPECT_TRUE(results.values.empty());
  TapClose();
  EXPECT_FALSE(Showing());
  EXPECT_EQ(results.values, std::vector<bool>{true});
  // The controller asked for the next video, so another can be shown.
  EXPECT_TRUE(ads->IsRewardedVideoReady());
}

TEST_F(AdVideoOverlayTest, ClosingBeforeTheEndGivesNoReward) {
  ASSERT_TRUE(controller->ShowRewardAd(ListRewardAds::FinishWindow));
  RunRealSeconds(1.0f);
  TapClose();
  EXPECT_FALSE(Showing());
  // Runs on past the 5-second countdown: a closed video must neither report again nor turn into a
  // reward.
  RunRealSeconds(6.0f);
  EXPECT_EQ(results.values, std::vector<bool>{false});
}

TEST_F(AdVideoOverlayTest, APressBesideTheCloseControlDoesNotCloseTheVideo) {
  ASSERT_TRUE(controller->ShowRewardAd(ListRewardAds::FinishWindow));
  engine.Step(0.016f);
  engine.GetInput().PressPointer({270.0f, 480.0f});
  engine.Step(0.016f);
  engine.GetInput().ReleasePointer({270.0f, 480.0f});
  engine.Step(0.016f);
  EXPECT_TRUE(Showing());
  EXPECT_TRUE(results.values.empty());
}

}  // namespace
