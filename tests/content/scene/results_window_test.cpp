/*
 * Plays the game scene until a level's end opens the results window, then checks that its buttons
 * reload the scene at the next level and that a press does nothing while a rewarded video is up.
 * The fixture's constructor does the playing, so a test body begins with the window already taking
 * presses. Button centres are confirmed with the pointer router, then pressed through the engine's
 * input. Reloads are counted from the match manager's SceneRestarted event, and the test itself
 * sends the messages that move a video along.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "content/scene/game_content.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/engine.hpp"
#include "game/core/extensions.hpp"
#include "game/levels/level_controller.hpp"
#include "game/match/match_manager.hpp"
#include "game/services/ads/ad_reward_controller.hpp"
#include "game/services/localization/local_text.hpp"
#include "game/ui/ui_level_results.hpp"
#include "plugins/ads/recording_ad_network.hpp"
#include "plugins/network/fake_network_state.hpp"
#include "uikit/button.hpp"
#include "uikit/pointer_router.hpp"
#include "uikit/rect_transform.hpp"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// The shipped game scene on a phone screen, online with the ad network's readiness in the test's
// hands, played until its first level has ended and the results window takes presses.
class ResultsWindowTest : public ::testing::Test {
 protected:
  ResultsWindowTest() {
    // These flags are static and outlive an engine, so values from an earlier test in the same
    // process are cleared before the scene can read them.
    AdRewardController::InternetConnection = false;
    AdRewardController::RewardAvailable = false;
    LocalText::ResetLocalization();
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
    // The delegate holds this fixture's address, so the engine must go before the fixture does;
    // the destructor resets it first.
    hub->SceneRestarted.Add(engine::Delegate<>::Bind<&ResultsWindowTest::OnRestarted>(this));
    hub->ContinueGame();
    // The level runs its rolled time; then the window opens and fades in.
    for (int frame = 0; frame < 120 * 60 && !NextLevelPoint(); ++frame) {
      // The limit is 120 * 60 = 7200 frames, or 120 seconds of game time. Running out reports
      // nothing here; the ASSERT on NextLevelPoint in the test body does.
      Frames(1);
    }
  }
  ~ResultsWindowTest() override {
    // Ended before the flags are cleared, so nothing in the scene can set them again afterwards.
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
    // Being active is not enough: if something else receives presses at the centre, there is no
    // point to give.
    if (router.ReceiverAt(center) != button) {
      return std::nullopt;
    }
    return center;
  }
  void Tap(glm::vec2 at) {
    engine->GetInput().PressPointer(at);
    // A frame between press and release lets the engine see them as two separate states.
    Frames(1);
    engine->GetInput().ReleasePointer(at);
    Frames(1);
  }
  // The fakes are declared before the engine, so they exist before it is built and outlast it.
  plugins::ScopedPlugin<plugins::FakeNetworkState> network;
  plugins::ScopedPlugin<plugins::RecordingAdNetwork> ads;
  std::unique_ptr<engine::Engine> engine;
  int restarts = 0;
};

TEST_F(ResultsWindowTest, WhileAVideoIsUpTheResultsButtonTakesNoPress) {
  // Taken before the video starts, because the same point is pressed before, during and after
  // closing.
  const std::optional<glm::vec2> next = NextLevelPoint();
  ASSERT_TRUE(next) << "the results window never took presses";
  ads->SetReady(true);
  ASSERT_TRUE(AdRewardController::Instance()->ShowRewardAd(ListRewardAds::FinishWindow));
  Tap(*next);
  Frames(2);
  EXPECT_EQ(restarts, 0) << "the press went through the video";
  // The approved reward does not close the video, so the next press must still do nothing; the
  // hidden message below ends it.
  ads->Send("REWARDAPPROVEDINFO");
  Tap(*next);
  EXPECT_EQ(restarts, 0) << "the video is still up";
  ads->Send("HIDDENREWARDED");
  Tap(*next);
  EXPECT_EQ(restarts, 1) << "closed, the window takes its press again";
}

// Both buttons lead to the next level, which the level's end has stored: a tap where the screen
// shows either one reloads the scene at level 2.
class ResultsButtonTest : public ResultsWindowTest,
                          public ::testing::WithParamInterface<const char*> {
 protected:
  std::optional<glm::vec2> PointOf(const std::string& name) {
    for (uikit::Button* button : Extensions::FindObjectsOfTypeAll<uikit::Button>()) {
      // The search goes on past a button of the right name that is inactive or covered, in case
      // another one of that name can be pressed.
      if (button->GetGameObject().Name() == name && button->IsActiveAndEnabled()) {
        const glm::vec2 center =
            button->GetGameObject().GetComponent<uikit::RectTransform>()->ScreenCenter();
        if (uikit::PointerRouter::Current().ReceiverAt(center) == button) {
          return center;
        }
      }
    }
    return std::nullopt;
  }
};

TEST_P(ResultsButtonTest, ATapLoadsTheNextLevel) {
  ASSERT_TRUE(NextLevelPoint()) << "the results window never took presses";
  const std::optional<glm::vec2> point = PointOf(GetParam());
  ASSERT_TRUE(point) << GetParam() << " is not on screen";
  Tap(*point);
  EXPECT_EQ(restarts, 1);
  // A second click while the next scene loads asks for nothing more.
  engine->GetInput().PressPointer(*point);
  // Released with no frame in between, so the whole click reaches a single step.
  engine->GetInput().ReleasePointer(*point);
  Frames(1);
  EXPECT_EQ(restarts, 1);
  Frames(2);
  EXPECT_EQ(Game::LevelController::Instance()->LevelData()->LevelNumber(), 2);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ResultsButtonTest,
                         ::testing::Values("NextLevelButton", "ContinueButton"));

}  // namespace
