#include <gtest/gtest.h>

#include "game/cases/box_item_view.hpp"
#include "game/cases/box_view.hpp"
#include "game_window.hpp"

namespace sdl_test {
namespace {

TEST_F(GameWindowTest, CaseInTheScannerShowsInXRayBlueWithItsOutlawedItemInTheDenyColour) {
  Game::CaseData* waiting = RunUntilCaseWaits(1200);
  ASSERT_NE(waiting, nullptr);
  // Seed 1 sends a case with an outlawed item first.
  ASSERT_EQ(waiting->BoxType(), Game::LevelItemType::Outlaw);
  Frame();

  // The X-ray twin: see-through blue over the scanner's dark screen.
  const glm::ivec2 twin = OnScanner(waiting->XRayBoxView()->MeshRenderer()->WorldBounds().Center());
  const glm::vec3 blue = Patch(twin, 3) / 49.0f;
  EXPECT_GT(blue.b, 0.35f);
  EXPECT_GT(blue.b, blue.r + 0.2f);

  int outlawed = 0;
  for (const Game::BoxItemData& item : waiting->Items()) {
    if (item.levelItemType() != Game::LevelItemType::Outlaw) {
      continue;
    }
    ++outlawed;
    const glm::ivec2 at = OnScanner(item.BoxItemView()->MeshRenderer()->WorldBounds().Center());
    // Thin items cover a few pixels only: one reddish pixel near the centre is enough.
    bool deny = false;
    for (int y = -2; y <= 2 && !deny; ++y) {
      for (int x = -2; x <= 2 && !deny; ++x) {
        const glm::vec4 c = ReadPixel(at.x + x, at.y + y);
        deny = c.r > 0.45f && c.r > c.b + 0.15f && c.r > c.g + 0.15f;
      }
    }
    EXPECT_TRUE(deny) << "no deny colour at " << at.x << ", " << at.y;
  }
  EXPECT_GT(outlawed, 0);
}

TEST_F(GameWindowTest, BeltMovesBetweenFrames) {
  ASSERT_NE(RunUntilCaseWaits(1200), nullptr);
  // On the deny line's first run, where no case has gone yet.
  const glm::ivec2 belt = OnScreen({2.2f, 0.0f, 0.6f});
  ASSERT_GT(belt.x, 4);
  ASSERT_LT(belt.x, 536);
  const glm::vec3 before = Patch(belt, 4);
  Frame();
  Frame();
  const glm::vec3 after = Patch(belt, 4);
  EXPECT_GT(glm::length(after - before), 0.5f);
}

TEST_F(GameWindowTest, ItemsAreHiddenOutsideTheScanner) {
  Game::CaseData* waiting = RunUntilCaseWaits(1200);
  ASSERT_NE(waiting, nullptr);
  ASSERT_FALSE(waiting->Items().empty());
  const engine::MeshRenderer* item = waiting->Items().front().BoxItemView()->MeshRenderer();
  const engine::Camera* main = engine::Camera::Main();
  // The main camera does not draw the items; only the scanner's camera does, in its rectangle.
  EXPECT_FALSE(item->IsVisibleTo(*main));
  const engine::Camera* xRay = XRayCamera();
  ASSERT_NE(xRay, nullptr);
  EXPECT_TRUE(item->IsVisibleTo(*xRay));
  const glm::vec4 rect = xRay->ScreenRect();
  EXPECT_GT(rect.z, 0.1f);
  EXPECT_LT(rect.z, 0.9f);
  EXPECT_LT(rect.w, 0.9f);
}

}  // namespace
}  // namespace sdl_test
