/*
 * Plays the first level to its end and tests the reward ad button in the results window, with fake
 * network and ad plugins in place of real ones. The constructor steps the engine until the
 * next-level button can be pressed, and counts scene restarts through a delegate. One test
 * switches the video's readiness and watches the button's two looks; the other presses the
 * next-level button while a video is up and after it closes, reading the restart count as the sign
 * that a press got through.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "content/scene/game_content.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/engine.hpp"
#include "game/core/extensions.hpp"
#include "game/match/match_manager.hpp"
#include "game/services/ads/ad_button_controller.hpp"
#include "game/services/ads/ad_reward_controller.hpp"
#include "game/services/localization/local_text.hpp"
#include "game/ui/ui_level_results.hpp"
#include "plugins/ads/recording_ad_network.hpp"
#include "plugins/network/fake_network_state.hpp"
#include "uikit/pointer_router.hpp"
#include "uikit/rect_transform.hpp"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Walks up the parents from the object itself, so an object also counts as being under itself.
// Reaching the root without a match gives false.
bool IsUnder(const engine::GameObject& object, const engine::GameObject& ancestor) {
  for (const engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    if (&t->GetGameObject() == &ancestor) {
      return true;
    }
  }
  return false;
}

// The shipped game scene on a phone screen, online with the ad network's readiness in the test's
// hands, played until its first level has ended and the results window takes presses.
class ResultsAdButtonTest : public ::testing::Test {
 protected:
  ResultsAdButtonTest() {
    // These flags are static and keep their values from test to test, so they are reset here and
    // again in the destructor.
    AdRewardController::InternetConnection = false;
    AdRewardController::RewardAvailable = false;
    LocalText::ResetLocalization();
    // The network is online and no video is ready before the engine exists, so the scene finds
    // this state from its first frame.
    network->SetOnline(true);
    ads->SetReady(false);
    const std::filesystem::path assets(BELTSCAN_ASSETS);
    engine::EngineOptions options;
    options.seed = 5;
    options.resourcesRoot = assets / "Resources";
    engine = std::make_unique<engine::Engine>(std::move(options));
    engine->GetInput().SetScreenSize(1080, 1920);
    content::RegisterGameScene(*engine, content::LoadGameContent(*engine, assets));
    engine->LoadScene(content::kGameSceneName);
    Frames(2);
    Game::MatchManager* hub = Game::MatchManager::Instance();
    // The delegate holds a pointer to this fixture, which therefore has to outlive the engine; the
    // destructor resets the engine first.
    hub->SceneRestarted.Add(engine::Delegate<>::Bind<&ResultsAdButtonTest::OnRestarted>(this));
    hub->ContinueGame();
    // The level runs its rolled time; then the window opens and fades in.
    for (int frame = 0; frame < 120 * 60 && !NextLevelPoint(); ++frame) {
      Frames(1);
    }
  }
  ~ResultsAdButtonTest() override {
    // The engine goes before the flags are reset, so nothing in the scene can set them again
    // afterwards.
    engine.reset();
    AdRewardController::InternetConnection = false;
    AdRewardController::RewardAvailable = false;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine->Step(kStep);
    }
  }
  void OnRestarted() { ++restarts; }

  Game::UILevelResults& Results() {
    std::vector<Game::UILevelResults*> windows =
        Extensions::FindObjectsOfTypeAll<Game::UILevelResults>();
    EXPECT_EQ(windows.size(), 1u);
    return *windows.front();
  }
  // Where a finger presses the next-level button, while that press would reach it.
  std::optional<glm::vec2> NextLevelPoint() {
    uikit::Button* button = Results().nextLevelButton.Get();
    if (button == nullptr || !button->IsActiveAndEnabled()) {
      return std::nullopt;
    }
    uikit::PointerRouter& router = uikit::PointerRouter::Current();
    const glm::vec2 center =
        button->GetGameObject().GetComponent<uikit::RectTransform>()->ScreenCenter();
    // Asks the router who would get a press at the centre. While anything else lies over the
    // button or takes its presses, there is no point to give.
    if (router.ReceiverAt(center) != button) {
      return std::nullopt;
    }
    return center;
  }
  void Tap(glm::vec2 at) {
    engine->GetInput().PressPointer(at);
    // The press and the release each get a frame of their own, so the interface sees both.
    Frames(1);
    engine->GetInput().ReleasePointer(at);
    Frames(1);
  }
  AdButtonController& TheAdButton() {
    std::vector<AdButtonController*> buttons =
        Extensions::FindObjectsOfTypeAll<AdButtonController>();
    EXPECT_EQ(buttons.size(), 1u);
    return *buttons.front();
  }

  // Both plugins are declared before the engine, so they are in place when it is made and are
  // destroyed after it.
  plugins::ScopedPlugin<plugins::FakeNetworkState> network;
  plugins::ScopedPlugin<plugins::RecordingAdNetwork> ads;
  std::unique_ptr<engine::Engine> engine;
  int restarts = 0;
};

TEST_F(ResultsAdButtonTest, TheResultsWindowCarriesTheAdButtonWhoseLookFollowsTheVideo) {
  ASSERT_TRUE(NextLevelPoint()) << "the results window never took presses";
  AdButtonController& button = TheAdButton();
  // The button has to be part of the window itself, so that it appears and goes with it.
  EXPECT_TRUE(IsUnder(button.GetGameObject(), Results().GetGameObject()));
  EXPECT_TRUE(button.GetGameObject().ActiveInHierarchy());
  EXPECT_EQ(button.TypeAds, ListRewardAds::FinishWindow);
  ASSERT_NE(button.OnButton.Get(), nullptr);
  ASSERT_NE(button.OffButton.Get(), nullptr);
  EXPECT_TRUE(IsUnder(*button.OnButton, button.GetGameObject()));
  EXPECT_TRUE(IsUnder(*button.OffButton, button.GetGameObject()));
  // No video ready: the off look.
  EXPECT_FALSE(button.OnButton->ActiveInHierarchy());
  EXPECT_TRUE(button.OffButton->ActiveInHierarchy());
  // A video becomes ready: the on look within one repeat of the check.
  ads->SetReady(true);
  // The wait is one check interval in frames: a check each second would give about 60. The cast
  // drops any fraction, and the two extra frames cover that and the change of look.
  Frames(static_cast<int>(AdButtonController::kCheckSeconds / kStep) + 2);
  EXPECT_TRUE(button.OnButton->ActiveInHierarchy());
  EXPECT_FALSE(button.OffButton->ActiveInHierarchy());
}

TEST_F(ResultsAdButtonTest, WhileAVideoIsUpTheResultsButtonTakesNoPress) {
  // The point is taken before the video opens and used for all three taps, because NextLevelPoint
  // could find nothing while the button is blocked.
  const std::optional<glm::vec2> next = NextLevelPoint();
  ASSERT_TRUE(next) << "the results window never took presses";
  ads->SetReady(true);
  // The video must really open; if it did not, the taps below would say nothing about blocking.
  ASSERT_TRUE(AdRewardController::Instance()->ShowRewardAd(ListRewardAds::FinishWindow));
  Tap(*next);
  Frames(2);
  EXPECT_EQ(restarts, 0) << "the press went through the video";
  // Approving the reward does not close the video, so the next tap must still be blocked.
  ads->Send("REWARDAPPROVEDINFO");
  Tap(*next);
  EXPECT_EQ(restarts, 0) << "the video is still up";
  ads->Send("HIDDENREWARDED");
  Tap(*next);
  // Exactly one restart: the two blocked taps were dropped and not kept for later.
  EXPECT_EQ(restarts, 1) << "closed, the window takes its press again";
}

}  // namespace
