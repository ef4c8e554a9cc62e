#include <gtest/gtest.h>

#include "game/services/ads/ad_button_controller.hpp"
#include "game/services/ads/ad_fixture.hpp"

namespace {

class AdButtonControllerTest : public ads_test::AdFixture {
 protected:
  // The controller first, with the network as the test set it, then the button.
  void Build() {
    Create();
    engine::GameObject& root = engine.CreateGameObject("AdButton");
    onLook = &engine.CreateGameObject("On", &root.GetTransform());
    offLook = &engine.CreateGameObject("Off", &root.GetTransform());
    button = root.AddComponent<AdButtonController>();
    button->OnButton = onLook;
    button->OffButton = offLook;
  }
  // Which look shows: "on", "off", or what else the two flags say.
  std::string Look() const {
    const bool on = onLook->ActiveSelf();
    const bool off = offLook->ActiveSelf();
    return on && !off ? "on" : (!on && off ? "off" : (on ? "both" : "none"));
  }

  engine::GameObject* onLook = nullptr;
  engine::GameObject* offLook = nullptr;
  AdButtonController* button = nullptr;
};

TEST_F(AdButtonControllerTest, OfflineTheOnLookShows) {
  network->SetOnline(false);
  Build();
  engine.Step(0.016f);
  engine.Step(0.016f);
  EXPECT_EQ(Look(), "on");
}

TEST_F(AdButtonControllerTest, OnlineTheLookFollowsReadinessWithinTheRepeatingCheck) {
  network->SetOnline(true);
  ads->SetReady(false);
  Build();
  engine.Step(0.016f);
  engine.Step(0.016f);
  EXPECT_EQ(Look(), "off");
  // The watch reports the new video; the button looks again at once.
  ads->SetReady(true);
  RunRealSeconds(1.5f);
  EXPECT_EQ(Look(), "on");
  // Nothing is reported when the video goes: the repeating check finds it.
  ads->SetReady(false);
  RunRealSeconds(AdButtonController::kCheckSeconds + 0.1f, 0.05f);
  EXPECT_EQ(Look(), "off");
}

TEST_F(AdButtonControllerTest, EachEnableHoldsOneSubscriptionAndADestroyedButtonIsNeverCalled) {
  Build();
  engine.Step(0.016f);
  button->SetEnabled(false);
  button->SetEnabled(true);
  button->SetEnabled(false);
  button->SetEnabled(true);
  EXPECT_EQ(controller->InternetChanges.Count(), 1u);
  EXPECT_EQ(controller->VideoCompleted.Count(), 1u);
  button->SetEnabled(false);
  EXPECT_FALSE(controller->InternetChanges.HasSubscribers());
  button->SetEnabled(true);
  engine.Destroy(&button->GetGameObject());
  engine.Step(0.016f);
  EXPECT_FALSE(controller->InternetChanges.HasSubscribers());
  EXPECT_FALSE(controller->VideoCompleted.HasSubscribers());
  network->SetOnline(false);
  RunRealSeconds(2.0f);
}

TEST_F(AdButtonControllerTest, TheButtonLooksAgainAfterAVideoResult) {
  network->SetOnline(true);
  ads->SetReady(true);
  Build();
  engine.Step(0.016f);
  engine.Step(0.016f);
  EXPECT_EQ(Look(), "on");
  ASSERT_TRUE(controller->ShowRewardAd(ListRewardAds::FinishWindow));
  ads->SetReady(false);
  ads->Send("USERCLOSEDEARLY");
  EXPECT_EQ(Look(), "off");
}

}  // namespace
