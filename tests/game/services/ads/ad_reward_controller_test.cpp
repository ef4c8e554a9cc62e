/*
 * Tests the rewarded-video controller against a fake network state and a recording ad network. A
 * test shows an ad, then sends the event texts an ad network would send, and checks the single
 * true or false that reaches VideoCompleted, whether the next video is loaded and whether the
 * menu's touch input is back on. The later tests cover the controller's repeating watch, which
 * reports connection changes and newly ready videos through InternetChanges. The controller's
 * availability flags are static, and its watch makes a pass on waking, so network state and
 * listeners must be in place before that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/routine_scheduler.hpp"
#include "game/services/ads/ad_fixture.hpp"
#include "uikit/touch_input.hpp"

namespace {

using ads_test::AdFixture;
using ads_test::Results;

class AdRewardControllerTest : public AdFixture {
 protected:
  // Online with a video ready, the watch has seen the connection, and results are recorded.
  void GoOnlineAndListen() {
    network->SetOnline(true);
    ads->SetReady(true);
    // Some tests call this once per video; the guard keeps them on one controller, so no second
    // one competes for the receiver name.
    if (controller == nullptr) {
      Create();
    }
    engine.Step(0.016f);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(AdRewardController::InternetConnection);
    // Delivering a result drops the subscribers, so a listener has to be added again for each
    // video.
    controller->VideoCompleted.Add(engine::Delegate<bool>::Bind<&Results::Take>(&results));
  }
  Results results;
};

TEST_F(AdRewardControllerTest, RegistersItsReceiverNameAtCreation) {
  Create();
  EXPECT_EQ(ads->Receiver(), "AdController");
  EXPECT_EQ(ads->Calls().front(), "SetEventReceiver AdController");
}

TEST_F(AdRewardControllerTest, OfflineTheRewardIsOfferedButNothingIsShown) {
  network->SetOnline(false);
  ads->SetReady(true);
  Create();
  engine.Step(0.016f);
  // Taken after the step, so readiness queries made by the watch itself do not count against
  // isAvailableReward.
  const int queries = ads->ReadyQueries();
  EXPECT_TRUE(controller->isAvailableReward(ListRewardAds::FinishWindow));
  EXPECT_EQ(ads->ReadyQueries(), queries);  // offline, the network is not asked
  EXPECT_FALSE(controller->ShowRewardAd(ListRewardAds::FinishWindow));
  EXPECT_EQ(ads->Count("ShowRewardedVideo"), 0);
}

TEST_F(AdRewardControllerTest, OnlineTheAnswersFollowTheNetworksReadiness) {
  network->SetOnline(true);
  Create();
  engine.Step(0.016f);
  ads->SetReady(false);
  EXPECT_FALSE(controller->isAvailableReward(ListRewardAds::FinishWindow));
  // The static flag holds the latest answer of isAvailableReward, so it turns true below once the
  // question is asked again.
  EXPECT_FALSE(AdRewardController::RewardAvailable);
  EXPECT_FALSE(controller->ShowRewardAd(ListRewardAds::FinishWindow));
  ads->SetReady(true);
  EXPECT_TRUE(controller->isAvailableReward(ListRewardAds::FinishWindow));
  EXPECT_TRUE(AdRewardController::RewardAvailable);
  EXPECT_TRUE(controller->ShowRewardAd(ListRewardAds::FinishWindow));
  EXPECT_EQ(ads->Count("ShowRewardedVideo"), 1);
}

TEST_F(AdRewardControllerTest, AnApprovedVideoGivesTrueOnceAndLoadsTheNext) {
  GoOnlineAndListen();
  ASSERT_TRUE(controller->ShowRewardAd(ListRewardAds::FinishWindow));
  ads->Send("DISPLAYEDREWARDED");
  // Approval is only remembered. The result goes out when the video is hidden, so listeners do not
  // act while it still covers the game.
  ads->Send("REWARDAPPROVEDINFO");
  EXPECT_TRUE(results.values.empty());
  ads->Send("HIDDENREWARDED");
  EXPECT_EQ(results.values, std::vector<bool>{true});
  EXPECT_FALSE(controller->VideoCompleted.HasSubscribers());
  // The close is what asks for the next video; approval alone does not.
  EXPECT_EQ(ads->Count("LoadRewardedVideo"), 1);
}

TEST_F(AdRewardControllerTest, AVideoClosedWithoutApprovalGivesFalse) {
  GoOnlineAndListen();
  ASSERT_TRUE(controller->ShowRewardAd(ListRewardAds::FinishWindow));
  ads->Send("HIDDENREWARDED");
  EXPECT_EQ(results.values, std::vector<bool>{false});
  EXPECT_EQ(ads->Count("LoadRewardedVideo"), 1);
}

TEST_F(AdRewardControllerTest, AnEarlyCloseGivesFalseOnceAndTheSecondResultReachesNobody) {
  GoOnlineAndListen();
  ASSERT_TRUE(controller->ShowRewardAd(ListRewardAds::FinishWindow));
  // An early close reports false at once and drops the listener, so the hidden event that follows
  // can still load the next video without a second result arriving.
  ads->Send("USERCLOSEDEARLY");
  EXPECT_EQ(results.values, std::vector<bool>{false});
  ads->Send("HIDDENREWARDED");
  EXPECT_EQ(results.values, std::vector<bool>{false});
  EXPECT_EQ(ads->Count("LoadRewardedVideo"), 1);
}

TEST_F(AdRewardControllerTest, EventTextsAreTestedInOrderBySubstring) {
  struct Case {
    std::vector<std::string> events;
    std::vector<bool> expected;
    int loads;
  };
  // Each row gives the texts sent, the results expected and the number of loads. In the sixth, the
  // closing text holds both HIDDENREWARDED and USERCLOSEDEARLY; the outcome is true with one load,
  // so the hidden test comes before the early-close test.
  const std::vector<Case> cases = {
      {{"REWARDREJECTED"}, {false}, 0},
      {{"Rewarded:REWARDTIMEOUT:placement"}, {false}, 0},
      {{"onAd USERCLOSEDEARLY"}, {false}, 0},
      {{"LOADEDREWARDED", "CLICKED", ""}, {}, 0},
      // Approval wins over anything else in the same text.
      {{"REWARDAPPROVEDINFO HIDDENREWARDED"}, {}, 0},
      {{"x-REWARDAPPROVEDINFO-y", "HIDDENREWARDED USERCLOSEDEARLY"}, {true}, 1},
      // A close after a result of an earlier video still loads the next one.
      {{"REWARDREJECTED", "HIDDENREWARDED"}, {false}, 1},
  };
  for (const Case& c : cases) {
    GoOnlineAndListen();
    // The ad network's record runs on through the loop, so loads are counted as a difference from
    // this value.
    const int loadsBefore = ads->Count("LoadRewardedVideo");
    ASSERT_TRUE(controller->ShowRewardAd(ListRewardAds::FinishWindow));
    for (const std::string& ev : c.events) {
      ads->Send(ev);
    }
    EXPECT_EQ(results.values, c.expected) << c.events.front();
    EXPECT_EQ(ads->Count("LoadRewardedVideo") - loadsBefore, c.loads) << c.events.front();
    results.values.clear();
    // Rows that end without a result leave their listener attached; uncleared, it would record the
    // next row's result twice.
    controller->VideoCompleted.Clear();
  }
}

// The main menu canvas's touch input is off while a video is up and on again once it has closed
// or failed; an ad that is not shown leaves it alone.
TEST_F(AdRewardControllerTest, TheMenusTakeNoPressWhileAVideoIsUp) {
  engine::GameObject& menu = engine.CreateGameObject("MainMenu");
  uikit::TouchInput* touch = menu.AddComponent<uikit::TouchInput>();
  // Each run of texts switches the touch input back on with its last text only.
  const std::vector<std::vector<std::string>> runs = {
      {"DISPLAYEDREWARDED", "REWARDAPPROVEDINFO", "HIDDENREWARDED"},
      {"CLICKED", "HIDDENREWARDED"},
      {"USERCLOSEDEARLY"},
      {"REWARDREJECTED"},
      {"REWARDTIMEOUT"},
  };
  GoOnlineAndListen();
  for (const std::vector<std::string>& events : runs) {
    ASSERT_TRUE(controller->ShowRewardAd(ListRewardAds::FinishWindow));
    EXPECT_FALSE(touch->Enabled()) << events.back();
    for (size_t i = 0; i < events.size(); ++i) {
      ads->Send(events[i]);
      // True just for the last text of a run: with CLICKED then HIDDENREWARDED, touch stays off
      // after index 0 and is on after index 1, as 1 + 1 equals 2.
      EXPECT_EQ(touch->Enabled(), i + 1 == events.size()) << events[i];
    }
    controller->VideoCompleted.Clear();
  }
  ads->SetReady(false);
  // The refused ad is tried with touch off and then with touch on, because one starting state
  // could not show that the call leaves both alone.
  touch->SetEnabled(false);
  EXPECT_FALSE(controller->ShowRewardAd(ListRewardAds::FinishWindow));
  EXPECT_FALSE(touch->Enabled()) << "nothing shown, nothing switched";
  touch->SetEnabled(true);
  EXPECT_FALSE(controller->ShowRewardAd(ListRewardAds::FinishWindow));
  EXPECT_TRUE(touch->Enabled());
  controller->EnableTouch();
  EXPECT_TRUE(touch->Enabled());
}

TEST_F(AdRewardControllerTest, TheWatchRunsOnRealTimeWhileTheGameStandsStill) {
  Results changes;
  // Created asleep so that the listener is attached before the watch's first pass, which happens
  // during Wake.
  CreateAsleep();
  controller->InternetChanges.Add(engine::Delegate<bool>::Bind<&Results::Take>(&changes));
  network->SetOnline(true);
  Wake();
  // The first pass on a connected device reports the connection.
  EXPECT_EQ(changes.values, std::vector<bool>{true});

  // With a time scale of 0 game time stands still, so a watch that waited on it would never make
  // another pass.
  engine.GetTime().timeScale = 0.0f;
  network->SetOnline(false);
  const double lostAt = engine.GetTime().realtimeSinceStartup;
  const double gameTime = engine.GetTime().time;
  double seenAt = -1.0;
  // Bounds the wait: 40 frames of 0.05 s are 2 s of real time, after which the assertion below
  // fails instead of the loop running on.
  for (int frame = 0; frame < 40 && seenAt < 0.0; ++frame) {
    engine.Step(0.05f);
    // The first entry is the connection reported on waking; the second is the loss.
    if (changes.values.size() == 2) {
      seenAt = engine.GetTime().realtimeSinceStartup;
    }
  }
  ASSERT_GE(seenAt, 0.0) << "no change reported in 2 s of real time";
  EXPECT_EQ(changes.values.back(), false);
  // The loss may fall just after a pass, so a full check interval is allowed, plus one 0.05 s
  // frame and a little for rounding.
  EXPECT_LE(seenAt - lostAt, AdRewardController::kConnectionCheckSeconds + 0.05 + 1e-6);
  EXPECT_FALSE(AdRewardController::InternetConnection);
  EXPECT_EQ(engine.GetTime().time, gameTime);

  // Unchanged, nothing more is reported.
  RunRealSeconds(4.0f);
  EXPECT_EQ(changes.values.size(), 2u);
}

TEST_F(AdRewardControllerTest, AVideoBecomingReadyIsReportedUntilTheButtonHasSeenIt) {
  Results changes;
  CreateAsleep();
  controller->InternetChanges.Add(engine::Delegate<bool>::Bind<&Results::Take>(&changes));
  network->SetOnline(true);
  ads->SetReady(false);
  Wake();
  EXPECT_EQ(changes.values, std::vector<bool>{true});
  RunRealSeconds(1.6f);
  EXPECT_EQ(changes.values.size(), 1u);
  ads->SetReady(true);
  RunRealSeconds(1.6f);
  // The second true is about the video: the connection has not changed, but the same event is used
  // to make buttons look again.
  EXPECT_EQ(changes.values, (std::vector<bool>{true, true}));
  // Each pass says it again while nobody has asked isAvailableReward.
  RunRealSeconds(1.5f);
  EXPECT_EQ(changes.values.size(), 3u);
  // Asking marks the ready video as seen, and that is what silences the watch: the next 3 s add
  // nothing to the three reports.
  EXPECT_TRUE(controller->isAvailableReward(ListRewardAds::FinishWindow));
  RunRealSeconds(3.0f);
  EXPECT_EQ(changes.values.size(), 3u);
}

TEST_F(AdRewardControllerTest, DestructionStopsTheWatch) {
  network->SetOnline(true);
  Create();
  engine.Step(0.016f);
  EXPECT_TRUE(engine::Routines::IsRunning(*controller, "checkInternetConnection"));
  engine.Destroy(controller);
  engine.Step(0.016f);
  // Read after the step that completes the destruction, so a pass of the watch after that would
  // raise the count.
  const int queries = network->Queries();
  RunRealSeconds(3.0f);
  EXPECT_EQ(network->Queries(), queries);
}

TEST_F(AdRewardControllerTest, BannersAndInterstitialsDoNothing) {
  Create();
  engine::Prefs::SetInt("TestF", 4);
  // The object count would reveal a banner or interstitial that put something into the scene.
  const size_t objects = engine.ActiveScene().Objects().size();
  controller->ShowBannerAd(true);
  controller->ShowInterstitialAd("level");
  EXPECT_FALSE(controller->isAvailableInterst("level"));
  EXPECT_EQ(engine.ActiveScene().Objects().size(), objects);
  EXPECT_EQ(ads->Count("ShowRewardedVideo"), 0);
}

}  // namespace
