#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.hpp"
#include "engine/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/template_store.hpp"
#include "game/pools/orb_pool/orb_pool.hpp"
#include "game/services/app_lifecycle/analytics_host_controller.hpp"
#include "game/services/app_lifecycle/game_manager.hpp"
#include "plugins/analytics/analytics_host.hpp"
#include "plugins/analytics/recording_analytics.hpp"
#include "plugins/app_events/recording_app_events.hpp"
#include "tween/tweens.hpp"

namespace {

constexpr float kFrame = 0.02f;

// Asks the game manager for a restart from inside a frame, as the results window's buttons do.
class RestartButton : public engine::Component {
 public:
  using Component::Component;
  bool pressed = false;

 protected:
  void Update() override {
    if (pressed) {
      pressed = false;
      GameManager::Instance()->RestartGame();
    }
  }
};

// A game scene of a main camera, the game manager and a restart button, with the analytics
// host's template in the store and recording doubles of both services.
class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AnalyticsHostController::_onScene = false;
    plugins::RegisterAnalyticsHostTemplate(store);
    crate = &store.Create("props/crate", "Crate");
    engine.RegisterScene("Game", [this](engine::Engine& e) {
      auto& camera = e.CreateGameObject("Main Camera");
      camera.SetTag("MainCamera");
      camera.AddComponent<engine::Camera>();
      e.CreateGameObject("GameManager").AddComponent<GameManager>();
      button = e.CreateGameObject("Button").AddComponent<RestartButton>();
    });
    engine.LoadScene("Game");
    engine.Step(kFrame);
  }
  void TearDown() override { AnalyticsHostController::_onScene = false; }

  void Restart() {
    button->pressed = true;
    engine.Step(kFrame);
  }

  int Hosts() {
    int count = 0;
    for (int i = 0; i < engine.SceneCount(); ++i) {
      for (const auto& object : engine.GetSceneAt(i).Objects()) {
        count += object->IsAlive() && object->GetComponent<plugins::AnalyticsHost>() ? 1 : 0;
      }
    }
    return count;
  }

  plugins::ScopedPlugin<plugins::RecordingAnalytics> analytics;
  plugins::ScopedPlugin<plugins::RecordingAppEvents> appEvents;
  engine::Engine engine;
  engine::TemplateStore store{engine};
  engine::GameObject* crate = nullptr;
  RestartButton* button = nullptr;
};

TEST_F(GameManagerTest, CreationSetsTheFrameRateStartsAnalyticsAndReportsActivationOnceReady) {
  EXPECT_EQ(engine::Time::VSyncCount(), 0);
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  EXPECT_EQ(analytics->InitializeCount(), 1);
  EXPECT_EQ(Hosts(), 1);
  // Not initialised yet: initialise, and report when that completes.
  EXPECT_EQ(appEvents->Calls(), std::vector<std::string>{"Init"});
  EXPECT_EQ(appEvents->Count("ActivateApp"), 0);
  appEvents->CompleteInit();
  EXPECT_EQ(appEvents->Count("ActivateApp"), 1);
}

TEST_F(GameManagerTest, PausingSendsNothingAndResumingReportsOneActivation) {
  appEvents->SetInitialized(true);
  const size_t before = appEvents->Calls().size();
  engine.SetApplicationPaused(true);
  engine.Step(kFrame);
  EXPECT_EQ(appEvents->Calls().size(), before);
  engine.SetApplicationPaused(false);
  engine.Step(kFrame);
  ASSERT_EQ(appEvents->Calls().size(), before + 1);
  EXPECT_EQ(appEvents->Calls().back(), "ActivateApp");
}

TEST_F(GameManagerTest, ThreeRestartsMakeTheAnalyticsHostOnlyOnce) {
  for (int i = 0; i < 3; ++i) {
    Restart();
    engine.Step(kFrame);
    engine.Step(kFrame);
  }
  EXPECT_EQ(Hosts(), 1);
  EXPECT_EQ(analytics->HostCount(), 1);
  EXPECT_EQ(analytics->InitializeCount(), 4) << "every new scene initialises the service";
}

TEST_F(GameManagerTest, ARestartFreezesTheLastPictureAndEmptiesThePoolsBeforeTheSceneGoes) {
  engine::GameObject* spawned = OrbPoolObject::OrbPool::Spawn(crate);
  ASSERT_NE(spawned, nullptr);
  ASSERT_TRUE(spawned->ActiveInHierarchy());
  engine::Camera* old = engine::Camera::Main();
  engine::Ref<GameManager> oldManager = GameManager::Instance();
  Restart();
  // The end of the restart's frame: the old camera keeps its picture and draws nothing.
  EXPECT_EQ(old->ClearFlags(), engine::CameraClear::Nothing);
  EXPECT_EQ(old->CullingMask(), 0u);
  EXPECT_FALSE(spawned->IsAlive() && spawned->ActiveInHierarchy()) << "back in its pool";
  // The frame after the next builds the new scene (the next one reads its content), with a
  // camera of its own and a new manager.
  engine.Step(kFrame);
  EXPECT_TRUE(oldManager) << "the old scene stays while the new one is read";
  engine.Step(kFrame);
  ASSERT_NE(engine::Camera::Main(), nullptr);
  EXPECT_EQ(engine::Camera::Main()->ClearFlags(), engine::CameraClear::SolidColor);
  EXPECT_FALSE(oldManager) << "the old scene has gone";
  EXPECT_NE(GameManager::FindInstance(), nullptr);
}

// The reload runs in the background while game time stands still, also when the player pauses
// and resumes during it; time runs again once the new scene is there.
TEST_F(GameManagerTest, TimeStandsStillWhileTheSceneLoadsInTheBackground) {
  for (const bool pauseDuringLoad : {false, true}) {
    SCOPED_TRACE(pauseDuringLoad ? "paused during the load" : "not paused");
    engine::Ref<GameManager> oldManager = GameManager::Instance();
    Restart();
    EXPECT_EQ(engine.GetTime().timeScale, 0.0f);
    if (pauseDuringLoad) {
      engine.GetPause().Pause();
      engine.GetPause().Resume();
    }
    engine.Step(kFrame);
    EXPECT_TRUE(oldManager);
    EXPECT_EQ(engine.GetTime().timeScale, 0.0f);
    EXPECT_TRUE(tween::Tweens::Of(engine).DefaultUnscaled()) << "the new scene's tweens run";
    if (pauseDuringLoad) {
      engine.GetPause().Pause();
    }
    engine.Step(kFrame);
    EXPECT_FALSE(oldManager);
    EXPECT_FALSE(tween::Tweens::Of(engine).DefaultUnscaled());
    if (pauseDuringLoad) {
      EXPECT_EQ(engine.GetTime().timeScale, 0.0f) << "still the player's pause";
      engine.GetPause().Resume();
    }
    EXPECT_EQ(engine.GetTime().timeScale, 1.0f);
  }
}

}  // namespace
