/*
 * Checks the level controller's life cycle: which configuration entry a stored level uses, when
 * the clock ends a level, how forbidden item types are drawn, and how the counters behave at the
 * top of the integer range. The fixture builds a small scene with an update dispatcher, settings
 * and the controller, then steps it at 60 frames per second, so times turn into frame counts. The
 * stored CurrentLevel counts from 0 and the level number from 1. Engines get a fixed seed, which
 * makes the draws repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/core/update_manager.hpp"
#include "game/levels/level_controller.hpp"
#include "game/levels/random_helper.hpp"
#include "game/test_config.hpp"

namespace {

using Game::LevelController;
using Game::LevelDataPtr;

// Records the controller's events with the state the controller had at that moment.
struct EventLog {
  std::vector<std::string> lines;
  LevelController* controller = nullptr;
  void Created(const LevelDataPtr& d) { Add("created", d); }
  void Started(const LevelDataPtr& d) { Add("started", d); }
  void Finished(const LevelDataPtr& d) { Add("finished", d); }
  void Add(const char* what, const LevelDataPtr& d) {
    // The pair shows whether an event came before or after the counter moved: "finished 1 current
    // 0" is before, "created 2 current 1" after.
    lines.push_back(std::string(what) + " " + std::to_string(d->LevelNumber()) + " current " +
                    std::to_string(controller->CurrentLevel()));
  }
};

class LevelControllerTest : public ::testing::Test {
 protected:
  // Builds the scene the level controller lives in and runs its first frame.
  LevelController& Begin(int levels, int types, int forbiddable) {
    engine.RegisterScene("Game", [=, this](engine::Engine& e) {
      e.CreateGameObject("UpdateManager").AddComponent<UpdateManager>();
      testing_support::AddSettings(e, testing_support::MakeLevels(levels),
                                   testing_support::MakeItemTypes(types, forbiddable));
      // The log subscribes while the scene is being built, ahead of the first step, so it also
      // catches the creation of the first level.
      auto* controller = e.CreateGameObject("Level").AddComponent<LevelController>();
      log.controller = controller;
      controller->LevelCreated.Add<&EventLog::Created>(&log);
      controller->LevelStarted.Add<&EventLog::Started>(&log);
      controller->LevelFinished.Add<&EventLog::Finished>(&log);
    });
    engine.LoadScene("Game");
    engine.Step(1.0f / 60);
    return *LevelController::Instance();
  }
  // The event is static, and a test that stops in the middle of a level leaves its clock
  // subscribed. Clearing it keeps that clock out of the next test.
  void TearDown() override { UpdateManager::UpdateThis.Clear(); }

  // The last value is the random seed; another engine given the same one draws the same forbidden
  // items.
  engine::Engine engine{engine::EngineOptions{nullptr, {}, 11}};
  EventLog log;
};

TEST_F(LevelControllerTest, FreshInstallStartsAtLevelOne) {
  LevelController& c = Begin(5, 6, 3);
  EXPECT_EQ(c.CurrentLevel(), 0);
  EXPECT_EQ(c.LevelData()->LevelNumber(), 1);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"created 1 current 0"}));
}

TEST_F(LevelControllerTest, StoredLevelBeyondTheConfigurationUsesTheLastEntry) {
  // A stored 7 means level number 8, but only five entries exist, so the index stays at 4, the
  // last one.
  engine.Store().SetInt("CurrentLevel", 7);
  LevelController& c = Begin(5, 6, 3);
  EXPECT_EQ(c.CurrentIndex(), 4);
  EXPECT_EQ(c.LevelData()->LevelNumber(), 8);
  EXPECT_TRUE(c.IsLastLevel());
  EXPECT_FLOAT_EQ(c.LevelData()->Time(), 70.0f);
  c.StartLevel();
  // 70 s is 4200 frames; the five extra absorb rounding in the summed frame times.
  for (int i = 0; i < 70 * 60 + 5; ++i) {
    engine.Step(1.0f / 60);
  }
  EXPECT_EQ(engine.Store().GetInt("CurrentLevel"), 8);
  // The number goes on to 9 while the index stays on the last entry, so that entry is played
  // again.
  EXPECT_EQ(c.CurrentIndex(), 4);
  EXPECT_EQ(c.LevelData()->LevelNumber(), 9);
}

TEST_F(LevelControllerTest, FinishTellsTheOldLevelThenStoresAndRollsTheNextInOneCall) {
  LevelController& c = Begin(5, 6, 3);
  c.StartLevel();
  // 30 s at 60 frames per second; the clock counts scaled time.
  for (int i = 0; i < 30 * 60 + 2; ++i) {
    engine.Step(1.0f / 60);
  }
  EXPECT_EQ(log.lines, (std::vector<std::string>{"created 1 current 0", "started 1 current 0",
                                                 "finished 1 current 0", "created 2 current 1"}));
  EXPECT_EQ(engine.Store().GetInt("CurrentLevel"), 1);
  EXPECT_FALSE(UpdateManager::UpdateThis.HasSubscribers()) << "the clock removed itself";
}

// A second start while the level runs adds no clock: the level still lasts its whole time.
TEST_F(LevelControllerTest, AStartWhileTheClockRunsAddsNoClock) {
  LevelController& c = Begin(5, 6, 3);
  c.StartLevel();
  engine.Step(1.0f / 60);
  c.StartLevel();
  // With the step above this makes 1741 frames, about 29 s, just short of the level's 30 s. Two
  // clocks would have ended it after about 15 s.
  for (int i = 0; i < 29 * 60; ++i) {
    engine.Step(1.0f / 60);
  }
  EXPECT_EQ(log.lines, (std::vector<std::string>{"created 1 current 0", "started 1 current 0"}));
  // These bring the total to 1803 frames, just past 30 s, so the finish and the next creation
  // follow.
  for (int i = 0; i < 62; ++i) {
    engine.Step(1.0f / 60);
  }
  EXPECT_EQ(log.lines.size(), 4u);
  EXPECT_FALSE(UpdateManager::UpdateThis.HasSubscribers());
}

TEST_F(LevelControllerTest, PausedTimeScalePausesTheClock) {
  LevelController& c = Begin(1, 6, 3);
  c.StartLevel();
  engine::Time::SetTimeScale(0.0f);
  // Forty seconds of frames would outlast the 30 s level if the clock counted unscaled time.
  for (int i = 0; i < 40 * 60; ++i) {
    engine.Step(1.0f / 60);
  }
  EXPECT_EQ(log.lines.size(), 2u);
  // The scale is set through a static call, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(LevelControllerTest, ForbiddenDrawTakesOnlyForbiddableTypesAndPermitsTheRest) {
  LevelController& c = Begin(5, 6, 3);
  const auto& outlaw = c.LevelData()->OutlawItems();
  // Six types with the first three forbiddable: the draw takes two different ones out of 0, 1 and
  // 2.
  ASSERT_EQ(outlaw.size(), 2u);
  for (int32_t t : outlaw) {
    EXPECT_LT(t, 3);
  }
  EXPECT_NE(outlaw[0], outlaw[1]);
  std::vector<int32_t> all = c.LevelData()->PermittedItems();
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
  // Joined and sorted, the two lists must give every type exactly once, so none is lost and none
  // is both permitted and forbidden.
  all.insert(all.end(), outlaw.begin(), outlaw.end());
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(LevelControllerTest, ForbiddenDrawRepeatsForTheSameSeed) {
  LevelController& c = Begin(5, 12, 6);
  // A copy, so the comparison does not depend on the first level's data once the second engine is
  // running.
  const std::vector<int32_t> first = c.LevelData()->OutlawItems();
  engine::Engine other{engine::EngineOptions{nullptr, {}, 11}};
  EventLog otherLog;
  other.RegisterScene("Game", [&](engine::Engine& e) {
    e.CreateGameObject("UpdateManager").AddComponent<UpdateManager>();
    testing_support::AddSettings(e, testing_support::MakeLevels(5),
                                 testing_support::MakeItemTypes(12, 6));
    e.CreateGameObject("Level").AddComponent<LevelController>();
  });
  other.LoadScene("Game");
  other.Step(1.0f / 60);
  EXPECT_EQ(LevelController::Instance()->LevelData()->OutlawItems(), first);
}

TEST_F(LevelControllerTest, NoForbiddableTypeMeansNothingIsForbidden) {
  LevelController& c = Begin(5, 6, 0);
  EXPECT_TRUE(c.LevelData()->OutlawItems().empty());
  EXPECT_EQ(c.LevelData()->PermittedItems().size(), 6u);
}

TEST_F(LevelControllerTest, DrawEndsWhenTheUsableForbiddableTypesRunOut) {
  // Two forbiddable types, but one of them is not usable in the first level: the count of two
  // cannot be met and the draw stops after the one it can take.
  auto types = testing_support::MakeItemTypes(4, 2);
  // Type 1 is forbiddable but unlocks only in a later level. It therefore appears in neither list:
  // 0 is forbidden, 2 and 3 are permitted.
  types->ItemTypes[1].levelRule = Game::LevelRuleType::UnlockLevel;
  types->ItemTypes[1].levels = {3};
  engine.RegisterScene("Game", [=](engine::Engine& e) {
    e.CreateGameObject("UpdateManager").AddComponent<UpdateManager>();
    testing_support::AddSettings(e, testing_support::MakeLevels(5), types);
    e.CreateGameObject("Level").AddComponent<LevelController>();
  });
  engine.LoadScene("Game");
  engine.Step(1.0f / 60);
  const auto& data = *LevelController::Instance()->LevelData();
  EXPECT_EQ(data.OutlawItems(), (std::vector<int32_t>{0}));
  EXPECT_EQ(data.PermittedItems(), (std::vector<int32_t>{2, 3}));
}

TEST_F(LevelControllerTest, RestartGoesBackToTheFirstLevel) {
  engine.Store().SetInt("CurrentLevel", 3);
  LevelController& c = Begin(5, 6, 3);
  c.Restart();
  EXPECT_EQ(c.CurrentLevel(), 0);
  EXPECT_EQ(c.LevelData()->LevelNumber(), 1);
  // The default of -1 proves that the 0 was really stored and not just assumed for a missing key.
  EXPECT_EQ(engine.Store().GetInt("CurrentLevel", -1), 0);
}

TEST(LevelDataTest, IntegerRangesIncludeBothEnds) {
  engine::Engine engine{engine::EngineOptions{nullptr, {}, 3}};
  std::vector<int> seen(5, 0);
  // With three possible values, 3000 rolls make it practically certain that both ends turn up, and
  // the fixed seed makes the outcome the same on each run.
  for (int i = 0; i < 3000; ++i) {
    EXPECT_EQ(Game::LevelData::GetRandomValue(Game::SettingsValueInt{2, 2}), 2);
    const int32_t v = Game::LevelData::GetRandomValue(Game::SettingsValueInt{1, 3});
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 3);
    ++seen[static_cast<size_t>(v)];
  }
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[3], 0);
}

TEST(RandomHelperTest, ChanceAndIndexEdges) {
  engine::Engine engine{engine::EngineOptions{nullptr, {}, 5}};
  const std::vector<int>* absent = nullptr;
  const std::vector<int> empty;
  // Null and empty lists both give 0, so a caller must check for them before using the result as
  // an index.
  EXPECT_EQ(Game::RandomHelper::GetRandomIndex(absent), 0);
  EXPECT_EQ(Game::RandomHelper::GetRandomIndex(&empty), 0);
  for (int i = 0; i < 2000; ++i) {
    EXPECT_FALSE(Game::RandomHelper::GetRandom(0.0f));
  }
  // The probe has the same seed as the shared generator, so it foretells each draw. This holds
  // only while GetRandom makes exactly one draw per call.
  engine::RandomGenerator probe(5);
  engine::Random::InitState(5);
  for (int i = 0; i < 2000; ++i) {
    const bool expected = probe.Value() < 1.0f;  // false only for a draw of exactly 1
    EXPECT_EQ(Game::RandomHelper::GetRandom(1.0f), expected);
  }
}

}  // namespace

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The reached level stops at the top of the range: the last number goes on being played, and
// nothing on the way overflows.
struct TopCase {
  int32_t stored;
  int32_t levelNumber;
  int32_t storedAfter;
};
// Reuses the controller fixture with parameters, so its scene, log and clean-up apply here as
// well.
class LevelTopTest : public LevelControllerTest, public ::testing::WithParamInterface<TopCase> {};

TEST_P(LevelTopTest, LevelCounterStopsAtTheTopOfTheRange) {
  engine.Store().SetInt("CurrentLevel", GetParam().stored);
  LevelController& controller = Begin(1, 6, 3);
  // For a stored kMax - 1 the number is kMax. For a stored kMax, adding one would overflow, so the
  // number stays at kMax.
  EXPECT_EQ(controller.LevelData()->LevelNumber(), GetParam().levelNumber);
  controller.StartLevel();
  for (int i = 0; i < 30 * 60 + 5; ++i) {
    engine.Step(1.0f / 60);
  }
  EXPECT_EQ(engine.Store().GetInt("CurrentLevel"), GetParam().storedAfter);
  EXPECT_EQ(controller.LevelData()->LevelNumber(), kMax);
  // There is a single configuration entry, so even the highest level maps to index 0.
  EXPECT_EQ(controller.CurrentIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Top, LevelTopTest,
                         ::testing::Values(TopCase{kMax - 1, kMax, kMax},
                                           TopCase{kMax, kMax, kMax}));

TEST(LevelDataTest, WholeNumberRangesRollAtTheTopOfTheRange) {
  engine::Engine engine{engine::EngineOptions{nullptr, {}, 3}};
  // Max + 1 wraps to the bottom, where the engine's draw gives Min.
  EXPECT_EQ(Game::LevelData::GetRandomValue(Game::SettingsValueInt{kMax, kMax}), kMax);
  // Here too the upper bound wraps to the bottom of the range, so the roll gives the minimum, 3,
  // and not a random value.
  EXPECT_EQ(Game::LevelData::GetRandomValue(Game::SettingsValueInt{3, kMax}), 3);
  for (int i = 0; i < 20; ++i) {
    // The bound after adding one is kMax itself, which does not wrap, so this is an ordinary roll
    // between two values.
    const int32_t v = Game::LevelData::GetRandomValue(Game::SettingsValueInt{kMax - 2, kMax - 1});
    EXPECT_TRUE(v == kMax - 2 || v == kMax - 1) << v;
  }
}

}  // namespace
