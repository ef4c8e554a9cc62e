/*
 * Drives web::PointerRouter with touch and mouse calls and checks the pointer and touches that
 * engine::InputState reports. Calls made between two NextFrame calls land in the same frame, so a
 * test queues its input, closes the frame and only then reads the state.
 */
#include "platform/web/pointer_router.hpp"

#include <gtest/gtest.h>

#include "engine/input_state.hpp"

namespace {

// The router writes between frames; BeginFrame closes the frame the way an engine step does.
class WebPointerRouterTest : public ::testing::Test {
 protected:
  void NextFrame() {
    now += 1.0 / 60.0;
    input.BeginFrame(now);
  }

  engine::InputState input;
  // Built from input, so input has to be declared before it.
  web::PointerRouter router{input};
  double now = 0.0;
};

TEST_F(WebPointerRouterTest, FirstFingerIsThePrimaryPointerAndEveryFingerATouch) {
  router.TouchStart(0, {100, 200});
  router.TouchStart(5, {300, 400});
  NextFrame();
  EXPECT_TRUE(input.PointerDown());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 200));
  ASSERT_EQ(input.TouchCount(), 2);
  // The reported id is the router's touch id plus one: 0 becomes 1 and 5 becomes 6.
  EXPECT_EQ(input.GetTouch(0).fingerId, 1);
  EXPECT_EQ(input.GetTouch(1).fingerId, 6);
  EXPECT_EQ(input.GetTouch(1).phase, engine::TouchPhase::Began);

  // The second finger moves and lifts: the pointer stays with the first.
  router.TouchMove(5, {320, 400});
  router.TouchEnd(5, {320, 400});
  NextFrame();
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_FALSE(input.PointerUp());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 200));

  router.TouchMove(0, {160, 210});
  NextFrame();
  EXPECT_EQ(input.PointerPosition(), glm::vec2(160, 210));
  router.TouchEnd(0, {170, 210});
  NextFrame();
  EXPECT_TRUE(input.PointerUp());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(170, 210));
}

TEST_F(WebPointerRouterTest, CancelledPrimaryFingerReleasesWhereItLastWas) {
  router.TouchStart(2, {50, 60});
  NextFrame();
  router.TouchMove(2, {80, 60});
  NextFrame();
  // A cancel carries no position, so the release has to use the last move, (80, 60), and not the
  // start at (50, 60).
  router.TouchCancel(2);
  NextFrame();
  EXPECT_TRUE(input.PointerUp());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(80, 60));
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Canceled);
}

TEST_F(WebPointerRouterTest, MouseIsThePointerOnlyWhileNoFingerIs) {
  router.TouchStart(0, {10, 10});
  // Finger 0 already is the pointer, so this press and the move after it must leave the position
  // at (10, 10).
  router.MouseDown({500, 500});
  router.MouseMove({520, 500});
  NextFrame();
  EXPECT_EQ(input.PointerPosition(), glm::vec2(10, 10));
  router.MouseUp({520, 500});
  router.TouchEnd(0, {10, 10});
  NextFrame();
  EXPECT_TRUE(input.PointerUp());

  router.MouseDown({200, 300});
  router.TouchStart(1, {40, 40});  // a finger while the button is down is a touch only
  NextFrame();
  EXPECT_TRUE(input.PointerDown());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(200, 300));
  // Move and release share a frame; the pointer must still report the release, at the new
  // position.
  router.MouseMove({260, 300});
  router.MouseUp({260, 300});
  NextFrame();
  EXPECT_TRUE(input.PointerUp());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(260, 300));
  router.MouseUp({260, 300});  // a second release (outside the page) changes nothing
  NextFrame();
  EXPECT_FALSE(input.PointerUp());
  EXPECT_FALSE(input.PointerHeld());
}

}  // namespace
