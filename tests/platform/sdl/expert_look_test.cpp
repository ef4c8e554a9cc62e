#include <gtest/gtest.h>

#include "engine/stored_settings.hpp"
#include "game/cases/box_item_view.hpp"
#include "game/extras/extra_keys.hpp"
#include "game_window.hpp"

namespace sdl_test {
namespace {

// With the expert switch on, the scanner shows an outlawed item as it shows a permitted one:
// blue, with no trace of the deny colour, so only the board tells them apart.
TEST_F(GameWindowTest, ExpertPlayDrawsOutlawedItemsInThePermittedLook) {
  engine::Prefs::SetInt(Game::ExtraKeys::kExpertMode, 1);
  // Nothing over the scanner: the first-swipe hand has been seen.
  engine::Prefs::SetInt(Game::ExtraKeys::kSwipeHintShown, 1);
  Game::CaseData* waiting = RunUntilCaseWaits(1200);
  ASSERT_NE(waiting, nullptr);
  // Seed 1 sends a case with an outlawed item first.
  ASSERT_EQ(waiting->BoxType(), Game::LevelItemType::Outlaw);
  Frame();

  int outlawed = 0;
  for (const Game::BoxItemData& item : waiting->Items()) {
    const glm::ivec2 at = OnScanner(item.BoxItemView()->MeshRenderer()->WorldBounds().Center());
    bool deny = false;
    bool permitted = false;
    for (int y = -2; y <= 2; ++y) {
      for (int x = -2; x <= 2; ++x) {
        const glm::vec4 c = ReadPixel(at.x + x, at.y + y);
        deny = deny || (c.r > 0.45f && c.r > c.b + 0.15f && c.r > c.g + 0.15f);
        permitted = permitted || (c.b > 0.45f && c.b > c.r + 0.2f);
      }
    }
    EXPECT_FALSE(deny) << "deny colour at " << at.x << ", " << at.y;
    EXPECT_TRUE(permitted) << "no permitted blue at " << at.x << ", " << at.y;
    outlawed += item.levelItemType() == Game::LevelItemType::Outlaw ? 1 : 0;
  }
  EXPECT_GT(outlawed, 0);
}

}  // namespace
}  // namespace sdl_test
