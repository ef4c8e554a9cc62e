/*
 * Plays one level to its end and checks the results window, the stored records and the start menu
 * that follows. Expected values are worked out from the judged answers in the event stream and the
 * level's money, not copied from the views. Each case runs in normal or expert mode, and the two
 * modes keep their records under separate keys. The number of store flushes shows that the end of
 * the level is saved in one write.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "engine/stored_settings.hpp"
#include "game/extras/extra_keys.hpp"
#include "game/extras/results_stats_view.hpp"
#include "game/extras/start_records_view.hpp"
#include "game/levels/level_controller.hpp"
#include "game/levels/save_manager.hpp"
#include "game/match/score_controller.hpp"
#include "game/ui/ui_level_results.hpp"
#include "scripted_level.hpp"

namespace extras_test {
namespace {

using Game::ExtraKeys;

struct RecordsCase {
  const char* name;
  bool expert;
  // Records stored before the level, in the mode it is played in.
  std::optional<int32_t> bestMoney;
  // An empty value means the key is not written at all, which differs from a stored 0.
  std::optional<int32_t> longestRun;
  bool newRecord;
};

void PrintTo(const RecordsCase& c, std::ostream* out) {
  *out << c.name;
}

class LevelRecordsTest : public ScriptedLevelTest,
                         public ::testing::WithParamInterface<RecordsCase> {
 protected:
  // The singleton is registered under the window's base type, so the result is cast down to the
  // real window. A null stays null, and callers check for it.
  static Game::UILevelResults* Results() {
    return static_cast<Game::UILevelResults*>(
        MonoSingleton<Game::UIBaseWindow<Game::UILevelResults>>::FindInstance());
  }
};

TEST_P(LevelRecordsTest, ResultsShowTheAnswersAndTheRecordsAreStoredWithTheMoney) {
  const RecordsCase& c = GetParam();
  const char* moneyKey = c.expert ? ExtraKeys::kExpertBestLevelMoney : ExtraKeys::kBestLevelMoney;
  const char* runKey = c.expert ? ExtraKeys::kExpertLongestRun : ExtraKeys::kLongestRun;
  // The other mode's records, which this level must leave alone.
  const char* otherMoneyKey =
      c.expert ? ExtraKeys::kBestLevelMoney : ExtraKeys::kExpertBestLevelMoney;
  Begin([&] {
    engine::Prefs::SetInt(ExtraKeys::kExpertMode, c.expert ? 1 : 0);
    engine::Prefs::SetInt(otherMoneyKey, 777);
    if (c.bestMoney) {
      engine::Prefs::SetInt(moneyKey, *c.bestMoney);
    }
    if (c.longestRun) {
      engine::Prefs::SetInt(runKey, *c.longestRun);
    }
  });

  // The level's end stores everything in one write.
  int flushesBefore = 0;
  // Minus one marks that the level's end has not been seen yet, so only the first count after it
  // is taken.
  int flushesAtEnd = -1;
  ASSERT_TRUE(RunUntil([&] {
    // The stored level turns from 0 to 1 when the level ends. Until then the count is refreshed
    // each frame, so the difference covers just the frame in which the level ended.
    if (Game::SaveManager::GetCurrentLevel() == 0) {
      flushesBefore = store->Flushes();
    } else if (flushesAtEnd < 0) {
      flushesAtEnd = store->Flushes();
    }
    Game::UILevelResults* results = Results();
    return results != nullptr && results->IsOpen();
  }));
  Frame();

  const std::vector<Answer> answers = Answers();
  int32_t right = 0;
  int32_t run = 0;
  int32_t longest = 0;
  for (const Answer& a : answers) {
    right += a.success ? 1 : 0;
    // A wrong answer sets the run back to 0, so right, right, wrong, right gives a longest run of
    // 2.
    run = a.success ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  const auto decided = static_cast<int32_t>(answers.size());
  ASSERT_GT(right, 0);
  ASSERT_LT(right, decided) << "the script should answer some cases wrong";

  auto* stats = engine::FindObjectOfType<Game::ResultsStatsView>();
  ASSERT_NE(stats, nullptr);
  // The percentage is cut, not rounded: 7 right of 9 is 700 / 9, shown as 77.
  EXPECT_EQ(stats->accuracyText->Text(), "Accuracy " + std::to_string(right * 100 / decided) +
                                             "% (" + std::to_string(right) + " of " +
                                             std::to_string(decided) + " right)");
  EXPECT_EQ(stats->runText->Text(), "Right in a row: " + std::to_string(longest));
  EXPECT_EQ(stats->recordText->Text(), c.newRecord ? "NEW RECORD!" : "");

  const int32_t money = Game::ScoreController::Instance()->LevelScore();
  // Without a stored record the level's money is taken as it is, even if negative, whereas a run
  // can start from 0 because it is never below that.
  const int32_t bestMoney = c.bestMoney ? std::max(*c.bestMoney, money) : money;
  const int32_t bestRun = std::max(c.longestRun.value_or(0), longest);
  // The default of -1 makes a missing key differ from a stored 0.
  EXPECT_EQ(engine::Prefs::GetInt(moneyKey, -1), bestMoney);
  EXPECT_EQ(engine::Prefs::GetInt(runKey, -1), bestRun);
  EXPECT_EQ(engine::Prefs::GetInt(otherMoneyKey, -1), 777);
  const std::string records = std::string(c.expert ? "EXPERT · best level " : "Best level ") +
                              std::to_string(bestMoney) + "$ · best run " + std::to_string(bestRun);
  EXPECT_EQ(stats->bestText->Text(), records);
  EXPECT_EQ(flushesAtEnd - flushesBefore, 1);
  EXPECT_EQ(flushesAtEnd, store->Flushes()) << "a write after the level's end";

  // NEXT LEVEL, pressed as a finger would: the new start menu shows the records.
  ASSERT_TRUE(RunUntil([] { return app::ResultsControl().has_value(); }, 60));
  const auto next = app::ResultsControl();
  session->GetEngine().GetInput().PressPointer(*next);
  Frame();
  session->GetEngine().GetInput().ReleasePointer(*next);
  Game::StartRecordsView* menu = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Looked up anew on each pass, because the menu belongs to the scene that loads after the
        // press. Waiting for level 1 and a filled text keeps the check from reading the menu too
        // early.
        menu = engine::FindObjectOfType<Game::StartRecordsView>();
        return menu != nullptr && Game::LevelController::FindInstance() != nullptr &&
               Game::LevelController::FindInstance()->CurrentLevel() == 1 &&
               !menu->recordsText->Text().empty();
      },
      30));
  EXPECT_EQ(menu->recordsText->Text(), records);
}

// A first record is stored but not announced, so the cases without stored values expect no new
// record. The stored -1000 and 0 are low enough to be beaten, while 100000 and 1000 are out of
// reach for one level.
INSTANTIATE_TEST_SUITE_P(
    Records, LevelRecordsTest,
    ::testing::Values(RecordsCase{"FirstLevel", false, std::nullopt, std::nullopt, false},
                      RecordsCase{"ExpertKeepsItsOwn", true, std::nullopt, std::nullopt, false},
                      RecordsCase{"Beaten", false, -1000, 0, true},
                      RecordsCase{"Unbeaten", true, 100000, 1000, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace extras_test
