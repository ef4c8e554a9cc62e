/*
 * Checks the life of a rewarded video in DesktopAdNetwork: when one is ready, how playback counts
 * down, and which events reach the game in which order. The fixture puts a Listener on an object
 * and registers that object's name with the network, so events travel by name through the engine
 * to the Listener's list. Time passes only through Run, which steps the engine and then hands its
 * real time to the network.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "plugins/ads/desktop_ad_network.hpp"
#include "plugins/ads/recording_ad_network.hpp"
#include "plugins/network/fake_network_state.hpp"

namespace {

// Records the events it receives.
class Listener : public engine::Component, public plugins::AdEventReceiver {
 public:
  using Component::Component;
  void onAdEventReceived(const std::string& ev) override { events.push_back(ev); }
  std::vector<std::string> events;
};

class DesktopAdNetworkTest : public ::testing::Test {
 protected:
  DesktopAdNetworkTest() {
    // The object's name has to equal the one registered on the next line, since receivers are
    // looked up by name.
    listener = engine.CreateGameObject("AdController").AddComponent<Listener>();
    network.SetEventReceiver("AdController");
  }
  double Now() { return engine.GetTime().realtimeSinceStartup; }
  // Real time goes on while the game's time stands still.
  void Run(float seconds) {
    engine.GetTime().timeScale = 0.0f;
    for (float t = 0.0f; t < seconds; t += 0.1f) {
      // The engine steps first so that Now() has already moved on when the network is updated.
      engine.Step(0.1f);
      network.Update(Now());
    }
  }

  // Declared before the engine and the network, so it exists before them and is destroyed after
  // them.
  plugins::ScopedPlugin<plugins::FakeNetworkState> state;
  engine::Engine engine;
  // A video lasts two seconds, which the times given to Run are chosen around.
  plugins::DesktopAdNetwork network{2.0f};
  Listener* listener = nullptr;
};

TEST_F(DesktopAdNetworkTest, AVideoIsReadyOnlyOnlineAndOnlyOnceUntilTheNextLoad) {
  state->SetOnline(false);
  EXPECT_FALSE(network.IsRewardedVideoReady());
  network.ShowRewardedVideo();
  EXPECT_FALSE(network.Playback(Now()).showing);
  EXPECT_TRUE(listener->events.empty());

  state->SetOnline(true);
  EXPECT_TRUE(network.IsRewardedVideoReady());
  network.ShowRewardedVideo();
  EXPECT_TRUE(network.Playback(Now()).showing);
  // Showing uses the video up at once, and closing it doesn't bring it back; only the next load
  // does.
  EXPECT_FALSE(network.IsRewardedVideoReady());
  network.Close();
  EXPECT_FALSE(network.IsRewardedVideoReady());
  network.LoadRewardedVideo();
  EXPECT_TRUE(network.IsRewardedVideoReady());
}

TEST_F(DesktopAdNetworkTest, AVideoWatchedToItsEndIsApprovedThenHidden) {
  network.ShowRewardedVideo();
  Run(1.0f);
  const auto half = network.Playback(Now());
  EXPECT_TRUE(half.showing);
  EXPECT_FALSE(half.rewardApproved);
  // The margin leaves room for one step of 0.1 s either way.
  EXPECT_NEAR(half.secondsLeft, 1.0f, 0.15f);
  // 2.2 s in all, past the end of the video: the time left stops at exactly 0 and doesn't go
  // negative.
  Run(1.2f);
  const auto done = network.Playback(Now());
  EXPECT_TRUE(done.rewardApproved);
  EXPECT_EQ(done.secondsLeft, 0.0f);
  EXPECT_TRUE(done.showing);  // until the player closes it
  network.Close();
  // The second Close finds nothing showing and must not send HIDDENREWARDED again.
  network.Close();
  EXPECT_EQ(listener->events, (std::vector<std::string>{"DISPLAYEDREWARDED", "REWARDAPPROVEDINFO",
                                                        "HIDDENREWARDED"}));
}

TEST_F(DesktopAdNetworkTest, AVideoClosedEarlySaysSoBeforeItIsHidden) {
  network.ShowRewardedVideo();
  Run(0.5f);
  network.Close();
  // Runs well past the two seconds, so an approval still pending after the early close would
  // appear in the list.
  Run(3.0f);
  EXPECT_EQ(listener->events,
            (std::vector<std::string>{"DISPLAYEDREWARDED", "USERCLOSEDEARLY", "HIDDENREWARDED"}));
}

TEST_F(DesktopAdNetworkTest, EventsGoOnlyToActiveObjectsOfTheRegisteredName) {
  auto* other = engine.CreateGameObject("Somebody").AddComponent<Listener>();
  plugins::RecordingAdNetwork recording;
  recording.SetEventReceiver("AdController");
  EXPECT_TRUE(recording.Send("LOADEDREWARDED"));
  EXPECT_EQ(listener->events, std::vector<std::string>{"LOADEDREWARDED"});
  EXPECT_TRUE(other->events.empty());
  // The name still matches, but an inactive object receives nothing, and Send reports that by
  // returning false.
  listener->GetGameObject().SetActive(false);
  EXPECT_FALSE(recording.Send("HIDDENREWARDED"));
  EXPECT_EQ(listener->events.size(), 1u);
}

}  // namespace
