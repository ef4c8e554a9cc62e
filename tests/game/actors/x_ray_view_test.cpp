/*
 * Taps the same spot with the overlay shown and hidden, and counts the clicks that reach the
 * button beneath it. The constructor creates the button before the overlay, so the overlay lies on
 * top, and runs one frame before the first tap.
 */
#include <gtest/gtest.h>

#include "game/actors/x_ray_view.hpp"
#include "uikit/button.hpp"
#include "uikit/canvas_group.hpp"
#include "uikit/picture.hpp"
#include "uikit/ui_fixture.hpp"

namespace {

// A button under the scanner's overlay, both over the middle of the screen.
class XRayViewTest : public uikit_test::UiFixture {
 protected:
  XRayViewTest() {
    engine::GameObject& behind = Element("Behind", nullptr, {0.5f, 0.5f}, {400, 400});
    behind.AddComponent<uikit::Picture>();
    behind.AddComponent<uikit::Button>()->AddBinding([this] { ++clicks; });
    engine::GameObject& overlay = Element("Overlay", nullptr, {0.5f, 0.5f}, {600, 600});
    overlay.AddComponent<uikit::Picture>();
    group = overlay.AddComponent<uikit::CanvasGroup>();
    view = engine.CreateGameObject("XRayView").AddComponent<Game::XRayView>();
    view->canvasGroup = group;
    Frames(1);
  }

  uikit::CanvasGroup* group = nullptr;
  Game::XRayView* view = nullptr;
  int clicks = 0;
};

TEST_F(XRayViewTest, ShownTheOverlayIsOpaqueAndTakesTheTouchesHiddenItLetsThemThrough) {
  const glm::vec2 middle(270, 480);
  view->SetActive(false);
  EXPECT_EQ(group->Alpha(), 0.0f);
  // The overlay's picture still covers the button here, so the click can only arrive if the hidden
  // group lets touches pass. The count then stays at 1 while shown and reaches 2 once hidden
  // again.
  Tap(middle);
  EXPECT_EQ(clicks, 1);
  view->SetActive(true);
  EXPECT_EQ(group->Alpha(), 1.0f);
  Tap(middle);
  EXPECT_EQ(clicks, 1) << "the overlay holds the press";
  view->SetActive(false);
  Tap(middle);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
