#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "content/scene/game_content.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/engine.hpp"
#include "game/conveyor/conveyor_controller.hpp"
#include "game/core/update_manager.hpp"
#include "game/match/match_manager.hpp"
#include "game/pools/orb_pool/orb_pool_scene_object.hpp"
#include "tween/tweens.hpp"

namespace {

const std::filesystem::path kAssets = BELTSCAN_ASSETS;

struct Outcome {
  int32_t placed = 0;
  size_t pools = 0;
  size_t dispatcherHandlers = 0;
  uint64_t nextDraw = 0;
  bool operator==(const Outcome&) const = default;
};

// Ten seconds of a level of the game scene, with nothing pressed.
Outcome PlayTenSeconds() {
  engine::EngineOptions options;
  options.seed = 5;
  engine::Engine engine(std::move(options));
  content::RegisterGameScene(engine, content::LoadGameContent(engine, kAssets));
  engine.LoadScene(content::kGameSceneName);
  engine.Step(1.0f / 60);
  Game::MatchManager::Instance()->ContinueGame();
  for (int i = 0; i < 600; ++i) {
    engine.Step(1.0f / 60);
  }
  Outcome outcome;
  outcome.placed = Game::ConveyorController::Instance()->PlacedCases();
  outcome.pools = OrbPoolObject::OrbPoolSceneObject::Instances().size();
  outcome.dispatcherHandlers = UpdateManager::UpdateThis.Count();
  outcome.nextDraw = static_cast<uint64_t>(engine::Random::Range(0, 1 << 30));
  return outcome;
}

// What a balancing tool does: one headless engine per thread, at the same time. Each must play
// exactly as it would alone.
TEST(ParallelEnginesTest, GameEnginesOnSeveralThreadsPlayAsEachWouldAlone) {
  const Outcome alone = PlayTenSeconds();
  ASSERT_GT(alone.placed, 0);
  ASSERT_GT(alone.pools, 0u);
  constexpr int kThreads = 3;
  Outcome outcomes[kThreads];
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&outcomes, i] { outcomes[i] = PlayTenSeconds(); });
  }
  for (std::thread& t : threads) {
    t.join();
  }
  for (const Outcome& o : outcomes) {
    EXPECT_EQ(o, alone);
  }
}

// An engine made while a game engine runs has no pools, tweens or dispatcher handlers of the
// first; the first finds its own again afterwards.
TEST(ParallelEnginesTest, ASecondEngineSharesNoPoolTweenOrDispatcherHandler) {
  engine::EngineOptions options;
  options.seed = 5;
  engine::Engine first(std::move(options));
  content::RegisterGameScene(first, content::LoadGameContent(first, kAssets));
  first.LoadScene(content::kGameSceneName);
  first.Step(1.0f / 60);
  Game::MatchManager::Instance()->ContinueGame();
  for (int i = 0; i < 300; ++i) {
    first.Step(1.0f / 60);
  }
  const size_t pools = OrbPoolObject::OrbPoolSceneObject::Instances().size();
  const size_t handlers = UpdateManager::UpdateThis.Count();
  tween::Tweens& firstTweens = tween::Tweens::Current();
  ASSERT_GT(pools, 0u);
  {
    engine::Engine second;
    EXPECT_TRUE(OrbPoolObject::OrbPoolSceneObject::Instances().empty());
    EXPECT_NE(&tween::Tweens::Current(), &firstTweens);
    EXPECT_EQ(tween::Tweens::Current().ActiveCount(), 0);
  }
  EXPECT_EQ(OrbPoolObject::OrbPoolSceneObject::Instances().size(), pools);
  EXPECT_EQ(UpdateManager::UpdateThis.Count(), handlers);
  EXPECT_EQ(&tween::Tweens::Current(), &firstTweens);
}

}  // namespace
