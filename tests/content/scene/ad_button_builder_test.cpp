/*
 * Builds the ad tag on a host object and checks which of its two looks is shown for a given
 * network and ad state. The fixture swaps in a fake network and a recording ad network, and a test
 * sets their state before Build, which creates the reward controller first, then the tag, and
 * switches the host on last. The controller's static flags are shared by the whole process and are
 * reset around each test.
 */
#include <gtest/gtest.h>

#include "content/scene/ad_button_builder.hpp"
#include "engine/engine.hpp"
#include "game/services/ads/ad_button_controller.hpp"
#include "game/services/ads/ad_reward_controller.hpp"
#include "game/services/localization/ui_localization.hpp"
#include "plugins/ads/recording_ad_network.hpp"
#include "plugins/network/fake_network_state.hpp"
#include "uikit/picture.hpp"
#include "uikit/rect_transform.hpp"

namespace {

class AdButtonBuilderTest : public ::testing::Test {
 protected:
  // The flags are static and outlive a test, so they are cleared both here and in the destructor.
  AdButtonBuilderTest() {
    AdRewardController::InternetConnection = false;
    AdRewardController::RewardAvailable = false;
  }
  ~AdButtonBuilderTest() override {
    AdRewardController::InternetConnection = false;
    AdRewardController::RewardAvailable = false;
  }
  AdButtonController& Build() {
    engine.CreateGameObject(AdRewardController::kReceiverName).AddComponent<AdRewardController>();
    // Built switched off and then switched on, as a window's content is when it opens.
    engine::GameObject& host = engine.CreateGameObject("NextLevelButton");
    host.SetActive(false);
    host.AddComponent<uikit::RectTransform>();
    AdButtonController& button = content::BuildAdButton(host);
    host.SetActive(true);
    return button;
  }
  plugins::ScopedPlugin<plugins::FakeNetworkState> network;
  plugins::ScopedPlugin<plugins::RecordingAdNetwork> ads;
  engine::Engine engine;
};

TEST_F(AdButtonBuilderTest, TheTagShowsOneLookAtOnceAndCatchesNoPress) {
  network->SetOnline(true);
  ads->SetReady(false);
  AdButtonController& button = Build();
  ASSERT_NE(button.OnButton.Get(), nullptr);
  ASSERT_NE(button.OffButton.Get(), nullptr);
  EXPECT_FALSE(button.OnButton->ActiveSelf());
  EXPECT_TRUE(button.OffButton->ActiveSelf());
  for (engine::GameObject* look : {button.OnButton.Get(), button.OffButton.Get()}) {
    // A look that took raycasts would catch the press in place of the button it lies on.
    EXPECT_FALSE(look->GetComponent<uikit::Picture>()->RaycastTarget());
  }
  // The label is the look's first child. Comparing its key and not its text keeps the check
  // independent of the language.
  EXPECT_EQ(button.OnButton->GetTransform()
                .Children()
                .front()
                ->GetGameObject()
                .GetComponent<UILocalization>()
                ->Key(),
            "results_video");
  EXPECT_EQ(button.OffButton->GetTransform()
                .Children()
                .front()
                ->GetGameObject()
                .GetComponent<UILocalization>()
                ->Key(),
            "results_no_video");
}

TEST_F(AdButtonBuilderTest, OfflineTheTagOffersTheVideo) {
  network->SetOnline(false);
  AdButtonController& button = Build();
  // Being offline shows the same look as an available video; the look without a video needs a
  // network connection and no ad ready, as in the test above.
  EXPECT_TRUE(button.OnButton->ActiveSelf());
  EXPECT_FALSE(button.OffButton->ActiveSelf());
}

}  // namespace
