/*
 * Checks how finger and mouse events are turned into one primary pointer plus a list of touches.
 * Events go through the tracker into the input state, and nothing is read back until NextFrame has
 * closed the frame. Whichever of finger or mouse goes down first owns the pointer until it is
 * released; the other cannot move it meanwhile.
 */
#include "engine/first_finger_tracker.hpp"

#include <gtest/gtest.h>

#include "engine/input_state.hpp"

namespace {

// The tracker writes between frames; BeginFrame closes the frame the way an engine step does.
class FirstFingerTrackerTest : public ::testing::Test {
 protected:
  // Moves the clock on by a sixtieth of a second, then makes what the tracker wrote since the last
  // call readable.
  void NextFrame() {
    now += 1.0 / 60.0;
    input.BeginFrame(now);
  }

  engine::InputState input;
  engine::FirstFingerTracker tracker;
  double now = 0.0;
};

TEST_F(FirstFingerTrackerTest, FirstFingerIsThePrimaryPointerAndEveryFingerATouch) {
  tracker.FingerDown(input, 0, {100, 200});
  tracker.FingerDown(input, 5, {300, 400});
  NextFrame();
  EXPECT_TRUE(input.PointerDown());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 200));
  ASSERT_EQ(input.TouchCount(), 2);
  // Touch ids are the tracker's finger numbers plus one: finger 0 becomes 1 and finger 5 becomes
  // 6.
  EXPECT_EQ(input.GetTouch(0).fingerId, 1);
  EXPECT_EQ(input.GetTouch(1).fingerId, 6);
  EXPECT_EQ(input.GetTouch(1).phase, engine::TouchPhase::Began);

  // The second finger moves and lifts: the pointer stays with the first.
  tracker.FingerMove(input, 5, {320, 400});
  tracker.FingerUp(input, 5, {320, 400});
  NextFrame();
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_FALSE(input.PointerUp());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 200));

  tracker.FingerMove(input, 0, {160, 210});
  NextFrame();
  EXPECT_EQ(input.PointerPosition(), glm::vec2(160, 210));
  // The release has its own position, 10 to the right of the last move, and the pointer must end
  // there.
  tracker.FingerUp(input, 0, {170, 210});
  NextFrame();
  EXPECT_TRUE(input.PointerUp());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(170, 210));
}

TEST_F(FirstFingerTrackerTest, CancelledPrimaryFingerReleasesWhereItLastWas) {
  tracker.FingerDown(input, 2, {50, 60});
  NextFrame();
  tracker.FingerMove(input, 2, {80, 60});
  NextFrame();
  // A cancel brings no position, so the release has to use the last one known, (80, 60) from the
  // move before.
  tracker.FingerCancel(input, 2);
  NextFrame();
  EXPECT_TRUE(input.PointerUp());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(80, 60));
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Canceled);
}

TEST_F(FirstFingerTrackerTest, MouseIsThePointerOnlyWhileNoFingerIs) {
  tracker.FingerDown(input, 0, {10, 10});
  // The finger already owns the pointer, so neither this press nor the move after it may shift it
  // from (10, 10).
  tracker.MouseDown(input, {500, 500});
  tracker.MouseMove(input, {520, 500});
  NextFrame();
  EXPECT_EQ(input.PointerPosition(), glm::vec2(10, 10));
  EXPECT_TRUE(input.TouchInput()) << "the pointer is a finger";
  // Mouse and finger are both let go here, so the next press starts with nothing held.
  tracker.MouseUp(input, {520, 500});
  tracker.FingerUp(input, 0, {10, 10});
  NextFrame();
  EXPECT_TRUE(input.PointerUp());

  tracker.MouseDown(input, {200, 300});
  tracker.FingerDown(input, 1, {40, 40});  // a finger while the button is down is a touch only
  NextFrame();
  EXPECT_TRUE(input.PointerDown());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(200, 300));
  EXPECT_FALSE(input.TouchInput()) << "the pointer is the mouse again";
  tracker.MouseMove(input, {260, 300});
  // Move and release fall in one frame, the one after the press, so the pointer comes up at the
  // release's position.
  tracker.MouseUp(input, {260, 300});
  NextFrame();
  EXPECT_TRUE(input.PointerUp());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(260, 300));
  tracker.MouseUp(input, {260, 300});  // a second release (outside the page) changes nothing
  NextFrame();
  EXPECT_FALSE(input.PointerUp());
  EXPECT_FALSE(input.PointerHeld());
}

}  // namespace
