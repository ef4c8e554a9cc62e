/*
 * Checks which levels each level rule lets an item type appear in, using a table that also covers
 * empty level lists and a rule value with no named meaning.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/config/item_type_storage.hpp"

namespace {

struct RuleCase {
  Game::LevelRuleType rule;
  std::vector<int32_t> levels;
  // Indexed by level, so each row needs exactly five entries.
  std::vector<bool> expectedForLevels0To4;
};

TEST(ItemTypeRulesTest, CanUseFollowsTheRuleForEveryLevel) {
  using R = Game::LevelRuleType;
  // With an empty list, ExcludeSelected allows every level, while UnlockLevel and LockLevel allow
  // none. UnlockLevel includes its own level, so 3 opens levels 3 and 4; LockLevel already closes
  // at its own, so 2 leaves 0 and 1.
  const std::vector<RuleCase> cases = {
      {R::AllLevels, {2}, {true, true, true, true, true}},
      {R::SelectedOnly, {1, 3}, {false, true, false, true, false}},
      {R::ExcludeSelected, {1, 3}, {true, false, true, false, true}},
      {R::ExcludeSelected, {}, {true, true, true, true, true}},
      {R::UnlockLevel, {3, 1}, {false, false, false, true, true}},  // only the first counts
      {R::UnlockLevel, {}, {false, false, false, false, false}},
      {R::LockLevel, {2}, {true, true, false, false, false}},
      {R::LockLevel, {}, {false, false, false, false, false}},
      {static_cast<R>(9), {0}, {false, false, false, false, false}},
  };
  for (const RuleCase& c : cases) {
    Game::ItemTypeSettings type;
    type.levelRule = c.rule;
    type.levels = c.levels;
    for (int32_t level = 0; level < 5; ++level) {
      EXPECT_EQ(type.CanUse(level), c.expectedForLevels0To4[static_cast<size_t>(level)])
          << "rule " << static_cast<int>(c.rule) << " level " << level;
    }
  }
}

}  // namespace
