#include <gtest/gtest.h>

#include "game/cases/box_item_view.hpp"
#include "game/cases/box_view.hpp"
#include "game/config/item_type_storage.hpp"
#include "game/config/settings.hpp"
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
  // On the belt before the scanner, above the scanner's picture and below the hint board
  // (which hides the start lines' far runs).
  const glm::ivec2 belt = OnScreen({0.0f, 0.0f, -5.0f});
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
  EXPECT_LT(rect.w, 0.9f);
}

// At 540 x 960 the scanner's picture is the centre of the screen: at least 70 % of the width,
// and every item type, as the scanner shows it, at least 60 pixels along its longest side.
TEST_F(GameWindowTest, ScannerIsLargeEnoughToReadEveryItem) {
  ASSERT_NE(RunUntilCaseWaits(1200), nullptr);
  const engine::Camera* xRay = XRayCamera();
  const glm::ivec4 rect = xRay->ScreenRectPixels({540, 960});
  EXPECT_GE(rect.z, 378) << "the scanner's picture is " << rect.z << " pixels wide";
  // The picture itself: the scanner's dark background at both ends of a row through its middle.
  const glm::vec4 left = ReadPixel(rect.x + 2, rect.y + rect.w / 2);
  const glm::vec4 right = ReadPixel(rect.x + rect.z - 3, rect.y + rect.w / 2);
  for (const glm::vec4& c : {left, right}) {
    EXPECT_LT(c.r + c.g, 0.3f);
    EXPECT_GT(c.b, c.r);
  }
  // Pixels per scene unit at the height of the items, a little below the focus.
  const auto& types = Game::Settings::ItemTypeStorage().ItemTypes;
  ASSERT_EQ(types.size(), 19u);
  for (const Game::ItemTypeSettings& type : types) {
    ASSERT_FALSE(type.Templates.empty()) << type.Name;
    const engine::MeshRenderer* renderer = type.Templates.front()->MeshRenderer();
    const glm::vec3 size = renderer->GetMesh()->LocalBounds().Size();
    // Seen from above: across (x) and along (z) the belt, turned by up to 15 degrees.
    const glm::vec3 at = xRay->GetTransform().Position() - glm::vec3(0.0f, 3.4f, 0.0f);
    const glm::vec2 a = glm::vec2(xRay->WorldToScreenPoint(at));
    const glm::vec2 b = glm::vec2(xRay->WorldToScreenPoint(at + glm::vec3(size.x, 0, 0)));
    const glm::vec2 c = glm::vec2(xRay->WorldToScreenPoint(at + glm::vec3(0, 0, size.z)));
    const float longest = std::max(glm::length(b - a), glm::length(c - a));
    EXPECT_GE(longest, 60.0f) << type.Name << " is " << longest << " pixels long";
  }
}

// After a wrong accept the outlawed item is ringed: outline-coloured pixels just outside it on
// all four sides, while the item keeps its outlawed red inside.
TEST_F(GameWindowTest, WrongAcceptRingsTheOutlawedItemOnAllFourSides) {
  Game::CaseData* waiting = RunUntilCaseWaits(1200);
  ASSERT_NE(waiting, nullptr);
  ASSERT_EQ(waiting->BoxType(), Game::LevelItemType::Outlaw);
  session->GetEngine().GetInput().PressKey(engine::KeyCode::LeftArrow);
  Frame();
  session->GetEngine().GetInput().ReleaseKey(engine::KeyCode::LeftArrow);
  for (int i = 0; i < 4; ++i) {
    Frame();
  }
  auto isRing = [](const glm::vec4& c) { return c.r > 0.8f && c.g > 0.7f && c.b < 0.45f; };
  auto isOutlawed = [](const glm::vec4& c) { return c.r > 0.45f && c.r > c.g + 0.15f; };
  int checked = 0;
  for (const Game::BoxItemData& item : waiting->Items()) {
    if (item.levelItemType() != Game::LevelItemType::Outlaw) {
      continue;
    }
    ++checked;
    const glm::ivec2 at = OnScanner(item.BoxItemView()->MeshRenderer()->WorldBounds().Center());
    for (const glm::ivec2 dir :
         {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
      // From inside the item outwards: its red, then at least 3 pixels of ring.
      int d = 0;
      while (d < 200 && !isRing(ReadPixel(at.x + dir.x * d, at.y + dir.y * d))) {
        ++d;
      }
      int ring = 0;
      while (ring < 20 && isRing(ReadPixel(at.x + dir.x * (d + ring), at.y + dir.y * (d + ring)))) {
        ++ring;
      }
      EXPECT_LT(d, 200) << "no ring towards " << dir.x << ", " << dir.y;
      EXPECT_GE(ring, 3) << "ring towards " << dir.x << ", " << dir.y;
    }
    bool red = false;
    for (int y = -2; y <= 2 && !red; ++y) {
      for (int x = -2; x <= 2 && !red; ++x) {
        red = isOutlawed(ReadPixel(at.x + x, at.y + y));
      }
    }
    EXPECT_TRUE(red) << "the item lost its outlawed look";
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace sdl_test
