/*
 * Checks how decisions turn into points, and how a level's points become stored money. A test puts
 * a case at the scanner, decides by arrow key or by a direct call, and reads the score controller,
 * the log and the settings store. Judging and announcing are separate steps: the score changes at
 * the decision, while the result reaches the hub's subscribers on a later framer step. Money is
 * written only when the level ends, so those tests play a 2 s level to its finish. Values that the
 * scene reads at its start must be stored before Load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "match_scene.hpp"

namespace {

using engine::KeyCode;
using Game::LevelItemType;

// With the test configuration: SuccessPoints 10, FailPoints -5.
struct Judgement {
  // Becomes part of the test's name, so it must be unique in the suite and made of letters, digits
  // or underscores.
  std::string name;
  bool accept;
  LevelItemType boxType;
  int items;
  // Whether the decision fits the box type; it selects the counter and the points per item, 10 or
  // -5.
  bool correct;
  int32_t points;
};

// GoogleTest finds this by argument type and prints the name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const Judgement& j, std::ostream* os) {
  *os << j.name;
}

// MatchScene already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class JudgementTest : public testing_support::MatchScene,
                      public ::testing::WithParamInterface<Judgement> {};

TEST_P(JudgementTest, DecisionIsJudgedCountedAndAnnouncedAfterOneFramerStep) {
  const Judgement& j = GetParam();
  Load();
  Game::CaseData boxData = MakeCase(0, j.boxType, j.items);
  Await(boxData);

  // What the score controller has when the hub passes the decision and when it passes the result.
  std::vector<std::pair<int32_t, size_t>> seen;  // level score, results announced so far
  // Both delegates note the same pair at different moments, so the order of judging and announcing
  // can be checked after the frames have passed.
  Hub().PlayerDecision.Add(engine::Delegate<bool>::FromCallable(
      [&](bool) { seen.emplace_back(Score().LevelScore(), log.results.size()); }));
  Hub().PlayerAnswerResult.Add(engine::Delegate<bool, int32_t>::FromCallable(
      [&](bool, int32_t) { seen.emplace_back(Score().LevelScore(), log.results.size()); }));

  Key(j.accept ? KeyCode::LeftArrow : KeyCode::RightArrow);
  // Comparing the whole list also shows that the result was announced exactly once.
  EXPECT_EQ(log.results, (std::vector<std::pair<bool, int32_t>>{{j.correct, j.points}}));
  EXPECT_EQ(Score().CorrectBoxes(), j.correct ? 1 : 0);
  EXPECT_EQ(Score().FailedBoxes(), j.correct ? 0 : 1);
  EXPECT_EQ(Score().LevelScore(), j.points);
  // The judgement is made at the decision; only the announcement waits for the framer.
  ASSERT_EQ(seen.size(), 2u);
  // No result had been announced when the decision was passed on; by the time it was, the level
  // score already held the points.
  EXPECT_EQ(seen[0].second, 0u);
  EXPECT_EQ(seen[1].first, j.points);
}

// Points are items times the rate: accepting 4 outlaw items gives 4 * -5 = -20, denying 3 gives 3
// * 10 = 30. With no items the points are 0, yet the wrong decision still counts as a failed box.
INSTANTIATE_TEST_SUITE_P(
    Cases, JudgementTest,
    ::testing::Values(Judgement{"AcceptCleanCase", true, LevelItemType::Permitted, 3, true, 30},
                      Judgement{"AcceptOutlawCase", true, LevelItemType::Outlaw, 4, false, -20},
                      Judgement{"DenyCleanCase", false, LevelItemType::Permitted, 2, false, -10},
                      Judgement{"DenyOutlawCase", false, LevelItemType::Outlaw, 3, true, 30},
                      Judgement{"EmptyCaseEarnsNothing", false, LevelItemType::Permitted, 0, false,
                                0}),
    [](const ::testing::TestParamInfo<Judgement>& info) { return info.param.name; });

class ScoreControllerTest : public testing_support::MatchScene {};

TEST_F(ScoreControllerTest, LevelEndAddsTheLevelScoreToTheStoredMoney) {
  // Stored before Load, because the score controller takes its starting total from the store when
  // the scene comes up.
  engine.Store().SetInt("Money", 1200);
  auto levels = testing_support::MakeLevels(2);
  levels->Levels[0].Time = {2.0f, 2.0f};
  Load(levels);
  EXPECT_EQ(Score().GameScore(), 1200);
  Hub().ContinueGame();
  Game::CaseData boxData = MakeCase(0, LevelItemType::Permitted, 15);
  Await(boxData);
  Key(KeyCode::LeftArrow);
  ASSERT_EQ(Score().LevelScore(), 150);
  // Two frames went into Key, so these eight take the 2 s level past its end, where 1200 + 150 =
  // 1350 is stored.
  for (int i = 0; i < 8; ++i) {
    engine.Step(kFrame);
  }
  ASSERT_NE(std::find(log.events.begin(), log.events.end(), "LevelFinished 1"), log.events.end());
  EXPECT_EQ(Score().GameScore(), 1350);
  EXPECT_EQ(engine.Store().GetInt("Money"), 1350);
  EXPECT_EQ(Score().LevelScore(), 150) << "kept for the results window";

  // The next scene starts from the stored total.
  Hub().RestartScene();
  engine.Step(kFrame);
  EXPECT_EQ(Score().GameScore(), 1350);
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// What the player keeps stops at the ends of the 32-bit range: a fortune never becomes a debt.
struct MoneyCase {
  const char* name;
  int32_t stored;
  bool accept;  // a clean case of 15 items: +150 accepted, -75 denied
  // Stored money plus the level's points, held within kMin and kMax.
  int32_t storedAfter;
};

void PrintTo(const MoneyCase& c, std::ostream* os) {
  *os << c.name;
}

class MoneyAtTheLevelEndTest : public testing_support::MatchScene,
                               public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(MoneyAtTheLevelEndTest, TheTotalStopsAtTheEndsOfTheRange) {
  engine.Store().SetInt("Money", GetParam().stored);
  // The level played is one above the stored number: with 1 stored, level 2 comes next. Nothing
  // lies above kMax, so the level is expected to start and finish as kMax itself.
  engine.Store().SetInt("CurrentLevel", kMax);
  auto levels = testing_support::MakeLevels(2);
  // A number beyond the two levels is played with the last entry, so that entry gets the short
  // time.
  levels->Levels[1].Time = {2.0f, 2.0f};
  Load(levels);
  Hub().ContinueGame();
  Game::CaseData boxData = MakeCase(0, LevelItemType::Permitted, 15);
  Await(boxData);
  Key(GetParam().accept ? KeyCode::LeftArrow : KeyCode::RightArrow);
  for (int i = 0; i < 8; ++i) {
    engine.Step(kFrame);
  }
  ASSERT_NE(
      std::find(log.events.begin(), log.events.end(), "LevelFinished " + std::to_string(kMax)),
      log.events.end());
  EXPECT_EQ(engine.Store().GetInt("Money"), GetParam().storedAfter);
  EXPECT_EQ(Score().GameScore(), GetParam().storedAfter);
  EXPECT_EQ(engine.Store().GetInt("CurrentLevel"), kMax) << "the level stops at the top too";
}

// 2147483600 + 150 would pass kMax by 103, and kMin + 50 - 75 would fall 25 below kMin, so both
// stop at the end. Away from the ends the sum is plain: 20 - 75 = -55.
INSTANTIATE_TEST_SUITE_P(Cases, MoneyAtTheLevelEndTest,
                         ::testing::Values(MoneyCase{"NearTheTop", 2147483600, true, kMax},
                                           MoneyCase{"AtTheTop", kMax, true, kMax},
                                           MoneyCase{"NearTheBottom", kMin + 50, false, kMin},
                                           MoneyCase{"ADebtStaysADebt", 20, false, -55}),
                         [](const ::testing::TestParamInfo<MoneyCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ScoreControllerTest, LevelStartClearsTheCountersAndDropsAPendingAnnouncement) {
  Load();
  Game::CaseData boxData = MakeCase(0, LevelItemType::Permitted, 2);
  Await(boxData);
  Score().OnPlayerDecision(true);  // judged between frames, announced at the next framer step
  ASSERT_EQ(Score().LevelScore(), 20);
  // Starting the level comes before any frame, so the announcement is still pending when the
  // counters are cleared.
  Hub().ContinueGame();
  // One framer step would be enough to announce the result; two frames show that it was dropped
  // and not just late.
  engine.Step(kFrame);
  engine.Step(kFrame);
  EXPECT_TRUE(log.results.empty());
  EXPECT_EQ(Score().CorrectBoxes(), 0);
  EXPECT_EQ(Score().LevelScore(), 0);
}

// A kill between a write of the money and a write of the level would pay the level again at
// the next start: one level end is one flush, holding both.
TEST_F(ScoreControllerTest, LevelEndStoresMoneyAndLevelInOneWrite) {
  auto levels = testing_support::MakeLevels(2);
  levels->Levels[0].Time = {2.0f, 2.0f};
  Load(levels);
  // The flush count exists on the in-memory store only. A cast to a reference throws std::bad_cast
  // if the engine holds another kind, so the test cannot go on with a wrong store.
  auto& store = dynamic_cast<engine::MemorySettingsStore&>(engine.Store());
  Hub().ContinueGame();
  Game::CaseData boxData = MakeCase(0, LevelItemType::Permitted, 2);
  Await(boxData);
  Key(KeyCode::LeftArrow);
  // Taken after the decision, so that only writes from the level end are counted.
  const int flushesBefore = store.Flushes();
  // No flush count is negative, so the check below fails if LevelFinished is never raised.
  int flushesAtEnd = -1;
  // Runs in the middle of the LevelFinished event and catches the count before the level end is
  // complete.
  Hub().LevelFinished.Add(engine::Delegate<const Game::LevelDataPtr&>::FromCallable(
      [&](const Game::LevelDataPtr&) { flushesAtEnd = store.Flushes(); }));
  for (int i = 0; i < 8; ++i) {
    engine.Step(kFrame);
  }
  ASSERT_NE(std::find(log.events.begin(), log.events.end(), "LevelFinished 1"), log.events.end());
  EXPECT_EQ(flushesAtEnd, flushesBefore) << "nothing written while the level end is under way";
  // Exactly one flush more, however many values changed: the money, 2 * 10 = 20, and the finished
  // level, 1, go out together.
  EXPECT_EQ(store.Flushes(), flushesBefore + 1);
  EXPECT_EQ(store.GetInt("Money"), 20);
  EXPECT_EQ(store.GetInt("CurrentLevel"), 1);
}

}  // namespace
