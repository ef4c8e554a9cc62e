/*
 * Plays short levels in the MatchScene fixture and checks the hub's events, the results window and
 * the scene restart. The level tests set a level time before Load, start play with ContinueGame
 * and let time pass by stepping frames. What happened is read from the shared log, from delegates
 * added after Load, or from the scene's singletons. Those singletons belong to the current scene,
 * so after a restart the same accessors reach new objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time.hpp"
#include "match_scene.hpp"

namespace {

using engine::KeyCode;
using Game::LevelItemType;

class MatchManagerTest : public testing_support::MatchScene {
 protected:
  // The singleton is held under its window base type, so the cast down relies on the
  // UILevelResults that Load puts in the scene. Call it only after Load.
  Game::UILevelResults& Results() {
    return static_cast<Game::UILevelResults&>(
        *MonoSingleton<Game::UIBaseWindow<Game::UILevelResults>>::Instance());
  }
};

TEST_F(MatchManagerTest, LevelPassesEveryEventThroughTheHubInOrder) {
  auto levels = testing_support::MakeLevels(2);
  levels->Levels[0].Time = {2.0f, 2.0f};
  Load(levels);
  EXPECT_FALSE(Hub().IsLastLevel());
  Hub().ContinueGame();
  // The index 4 is what the log prints for this case, and two outlaw items rightly denied earn 2 *
  // 10 = 20 points.
  Game::CaseData boxData = MakeCase(4, LevelItemType::Outlaw, 2);
  boxData.SetState(Game::ConveyorObjectState::AwaitXRay);
  Conveyor().OnObjectStateChanged(boxData);
  Await(boxData);
  Key(KeyCode::RightArrow);
  EXPECT_EQ(boxData.State(), Game::ConveyorObjectState::Deny);
  // Key has already used two frames; eight more of 0.25 s carry the 2 s level past its end.
  for (int i = 0; i < 8; ++i) {
    engine.Step(kFrame);
  }
  const std::vector<std::string> expected = {"LevelCreated 1",       "LevelStarted 1",
                                             "PrepareXRay 4",        "AwaitPlayerDecision 4",
                                             "PlayerDecision false", "PlayerAnswerResult true 20",
                                             "LevelFinished 1",      "LevelCreated 2"};
  EXPECT_EQ(log.events, expected);
  EXPECT_TRUE(Hub().IsLastLevel());
  EXPECT_EQ(Hub().IsLastLevel(), Game::LevelController::Instance()->IsLastLevel());
}

TEST_F(MatchManagerTest, ConveyorStopsAndResultsOpen075SecondsAfterTheLevelFinished) {
  auto levels = testing_support::MakeLevels(2);
  levels->Levels[0].Time = {1.0f, 1.0f};
  Load(levels);
  // Negative means not yet happened, as engine time does not go below zero here.
  double finishedAt = -1.0;
  Hub().LevelFinished.Add(engine::Delegate<const Game::LevelDataPtr&>::FromCallable(
      [&](const Game::LevelDataPtr&) { finishedAt = engine::Time::Now(); }));
  Hub().ContinueGame();
  engine.Step(kFrame);
  ASSERT_TRUE(Conveyor().IsActive());

  double openedAt = -1.0;
  for (int i = 0; i < 12 && openedAt < 0.0; ++i) {
    engine.Step(kFrame);
    // LevelFinished is raised inside Step, so the finishing frame itself is already checked.
    if (finishedAt >= 0.0 && openedAt < 0.0) {
      // Until the window opens the conveyor runs; from then on it stands.
      EXPECT_EQ(Conveyor().IsActive(), !Results().IsOpen()) << "at " << engine::Time::Now();
      if (Results().IsOpen()) {
        openedAt = engine::Time::Now();
      }
    }
  }
  ASSERT_GE(finishedAt, 0.0);
  // Exact comparison works because 0.75 is three frames of 0.25, and both have exact binary forms.
  EXPECT_DOUBLE_EQ(openedAt - finishedAt, 0.75);
  EXPECT_FALSE(Conveyor().IsActive());
  EXPECT_EQ(Results().OpenCount(), 1);
}

TEST_F(MatchManagerTest, SceneReloadedWithinTheIntervalOpensNoWindowOfTheNewScene) {
  auto levels = testing_support::MakeLevels(2);
  // One frame long, so the single step below already ends the level and starts the wait for the
  // window.
  levels->Levels[0].Time = {0.25f, 0.25f};
  Load(levels);
  Hub().ContinueGame();
  engine.Step(kFrame);
  ASSERT_EQ(log.events.back(), "LevelCreated 2");
  Hub().RestartScene();
  // Six frames are 1.5 s, twice the 0.75 s interval, so a leftover timer would have fired by now.
  for (int i = 0; i < 6; ++i) {
    engine.Step(kFrame);
  }
  EXPECT_FALSE(Results().IsOpen());
  EXPECT_EQ(Results().OpenCount(), 0);
}

TEST_F(MatchManagerTest, SceneRestartedReachesSubscribersBeforeTheReloadIsAsked) {
  Load();
  std::vector<bool> pendingWhenRaised;
  Hub().SceneRestarted.Add(engine::Delegate<>::FromCallable(
      [&] { pendingWhenRaised.push_back(engine.IsSceneLoadPending()); }));
  // The Ref turns false once its object is destroyed, where a plain pointer would dangle after the
  // reload.
  const engine::Ref<Game::MatchManager> oldHub = &Hub();
  Hub().RestartScene();
  EXPECT_EQ(pendingWhenRaised, std::vector<bool>{false});
  EXPECT_TRUE(engine.IsSceneLoadPending());
  // The new scene's content is read, then the scene replaces the old one.
  engine.Step(kFrame);
  engine.Step(kFrame);
  EXPECT_FALSE(oldHub) << "the old scene's hub is gone";
  EXPECT_EQ(engine.ActiveScene().Name(), "Game");
  // The new scene's hub got the level again.
  EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "LevelCreated 1"), 2);
}

}  // namespace
