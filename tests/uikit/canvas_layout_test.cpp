/*
 * Checks how a canvas turns anchored rectangles into screen pixels and draw items. The layout
 * tests build elements under the fixture's canvas, call Layout directly with a screen size instead
 * of stepping frames, then read back rectangles or the draw list. Expected pixels are canvas units
 * times the scale factor: 0.5 on a 540 × 960 screen, 1 on 1080 × 1920. Screen y grows upwards, so
 * the top right corner has the largest coordinates.
 */
#include <gtest/gtest.h>

#include "engine/game_object.hpp"
#include "ui_fixture.hpp"
#include "uikit/canvas_group.hpp"
#include "uikit/label.hpp"
#include "uikit/picture.hpp"
#include "uikit/ui_draw_list.hpp"

namespace uikit_test {
namespace {

using uikit::Canvas;
using uikit::RectTransform;

// Reads the pixel corners left by the latest Layout call, so Layout has to run first.
void ExpectRect(const RectTransform& rect, glm::vec2 min, glm::vec2 max) {
  EXPECT_NEAR(rect.ScreenMin().x, min.x, 1e-3f);
  EXPECT_NEAR(rect.ScreenMin().y, min.y, 1e-3f);
  EXPECT_NEAR(rect.ScreenMax().x, max.x, 1e-3f);
  EXPECT_NEAR(rect.ScreenMax().y, max.y, 1e-3f);
}

TEST(CanvasScaleTest, ReferenceStaysInsideEveryScreenShape) {
  engine::Engine engine;
  auto* canvas = engine.CreateGameObject("c").AddComponent<Canvas>();
  struct Case {
    glm::ivec2 screen;
    float factor;
    glm::vec2 size;
  };
  // The factor is the smaller of width / 1080 and height / 1920, and the size is the screen
  // divided by it. For 1536 × 2048 the ratios are 1.422 and 1.067; the second wins, and 1536 /
  // 1.067 gives 1440 units of width.
  const Case cases[] = {
      {{1080, 1920}, 1.0f, {1080.0f, 1920.0f}},  // 9:16
      {{540, 960}, 0.5f, {1080.0f, 1920.0f}},
      {{1080, 2340}, 1.0f, {1080.0f, 2340.0f}},               // 9:19.5: more height
      {{1536, 2048}, 2048.0f / 1920.0f, {1440.0f, 1920.0f}},  // 3:4: more width
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(canvas->ScaleFactor(c.screen), c.factor, 1e-4f) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(canvas->Size(c.screen).x, c.size.x, 0.5f);
    EXPECT_NEAR(canvas->Size(c.screen).y, c.size.y, 0.5f);
  }
}

class CanvasLayoutTest : public UiFixture {};

TEST_F(CanvasLayoutTest, AnchorsPivotOffsetsAndPositionPlaceTheRectangle) {
  // Top right corner, 200 × 100 units, pivot at its own top right, moved 20 units left.
  engine::GameObject& badge = Element("badge", nullptr, {1.0f, 1.0f}, {200.0f, 100.0f}, {1, 1});
  // The canvas is 1080 × 1920 units, so the right edge lands at 1060 and the left at 860, which
  // are pixels 530 and 430.
  badge.GetTransform().SetLocalPosition({-20.0f, 0.0f, 0.0f});
  // Stretched across the bottom, 40 units high, 10 units in from each side.
  engine::GameObject& bar = engine.CreateGameObject("bar", &canvasObject.GetTransform());
  auto* barRect = bar.AddComponent<RectTransform>();
  // With the anchors apart in x, the offsets count from each anchor: 0 + 10 and 1080 - 10 units,
  // or pixels 5 and 535.
  barRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  barRect->SetOffsetMin({10.0f, 0.0f});
  barRect->SetOffsetMax({-10.0f, 40.0f});
  canvas->Layout({540, 960}, nullptr, nullptr);
  ExpectRect(*badge.GetComponent<RectTransform>(), {430.0f, 910.0f}, {530.0f, 960.0f});
  ExpectRect(*barRect, {5.0f, 0.0f}, {535.0f, 20.0f});
}

TEST_F(CanvasLayoutTest, ScaleAboutThePivotCarriesTheChildren) {
  engine::GameObject& panel = Element("panel", nullptr, {0.5f, 0.5f}, {400.0f, 400.0f});
  engine::GameObject& child =
      Element("child", &panel.GetTransform(), {1.0f, 1.0f}, {100.0f, 100.0f}, {1, 1});
  // The panel shrinks about its centre (540, 960) from 400 to 200 units, so it spans 440 to 640 in
  // x. The child's 100 units become 50, still ending at the panel's corner.
  panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
  canvas->Layout({1080, 1920}, nullptr, nullptr);
  ExpectRect(*panel.GetComponent<RectTransform>(), {440.0f, 860.0f}, {640.0f, 1060.0f});
  // The child's corner follows the scaled panel's corner and shrinks with it.
  ExpectRect(*child.GetComponent<RectTransform>(), {590.0f, 1010.0f}, {640.0f, 1060.0f});
}

TEST_F(CanvasLayoutTest, NestedGroupsMultiplyOpacityAndHiddenElementsDrawNothing) {
  engine::GameObject& outer = Element("outer", nullptr, {0.5f, 0.5f}, {400.0f, 400.0f});
  outer.AddComponent<uikit::CanvasGroup>()->SetAlpha(0.5f);
  engine::GameObject& inner = Element("inner", &outer.GetTransform(), {0.5f, 0.5f}, {100, 100});
  inner.AddComponent<uikit::CanvasGroup>()->SetAlpha(0.4f);
  inner.AddComponent<uikit::Picture>()->SetColor({1.0f, 0.0f, 0.0f, 0.5f});
  engine::GameObject& off = Element("off", &outer.GetTransform(), {0.5f, 0.5f}, {100, 100});
  off.AddComponent<uikit::Picture>();
  off.SetActive(false);
  engine::GameObject& text = Element("text", &outer.GetTransform(), {0.5f, 0.5f}, {100, 100});
  text.AddComponent<uikit::Label>()->SetText("hi");

  uikit::UiDrawList list;
  canvas->Layout({540, 960}, &list, nullptr);
  // Stops the test on a wrong count, since the items are indexed below. The inactive element adds
  // none, and neither do the groups themselves.
  ASSERT_EQ(list.Items().size(), 2u);
  EXPECT_EQ(list.Items()[0].kind, uikit::UiDrawItem::Kind::Picture);
  // Both group alphas and the picture's own alpha multiply to 0.1; the label sits under the outer
  // group alone and gets 0.5.
  EXPECT_NEAR(list.Items()[0].color.a, 0.5f * 0.4f * 0.5f, 1e-5f);
  EXPECT_EQ(list.Items()[1].kind, uikit::UiDrawItem::Kind::Label);
  EXPECT_NEAR(list.Items()[1].color.a, 0.5f, 1e-5f);
  EXPECT_NEAR(list.Items()[1].unitScale, 0.5f, 1e-5f);
}

TEST_F(CanvasLayoutTest, CanvasesDrawInSortingOrder) {
  engine::GameObject& other = engine.CreateGameObject("Other");
  auto* front = other.AddComponent<Canvas>();
  front->SetSortingOrder(5);
  canvas->SetSortingOrder(10);
  // The list runs from the lowest sorting order to the highest, so the canvas with 5 comes before
  // the fixture's with 10 although it was made later.
  const auto& all = Canvas::AllCanvases();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], front);
  EXPECT_EQ(all[1], canvas);
  // An inactive object's canvas leaves the list, not just the drawing.
  other.SetActive(false);
  EXPECT_EQ(Canvas::AllCanvases().size(), 1u);
}

}  // namespace
}  // namespace uikit_test
