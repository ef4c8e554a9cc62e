/*
 * Checks how pointer, touch and key events written between frames appear to code that reads them
 * during a frame. A test writes to the engine's InputState and calls Step, which makes the waiting
 * events visible; the static Input and Screen calls then read the state of the running engine.
 * Events that would hide each other in one frame, such as a press and its release, are spread over
 * several, so the number of Step calls matters.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/input.hpp"

namespace {

using engine::InputState;
using engine::KeyCode;
using engine::TouchPhase;

TEST(InputStateTest, PointerFlagsLastOneFrameAndHeldLastsUntilRelease) {
  engine::Engine engine;
  InputState& input = engine.GetInput();
  input.PressPointer({10, 20});
  engine.Step(0.1f);
  EXPECT_TRUE(engine::Input::PointerDown());
  EXPECT_TRUE(engine::Input::PointerHeld());
  EXPECT_EQ(engine::Input::PointerPosition(), glm::vec2(10, 20));

  engine.Step(0.1f);  // nothing written: the press is over, the pointer still held
  EXPECT_FALSE(engine::Input::PointerDown());
  EXPECT_TRUE(engine::Input::PointerHeld());

  input.MovePointer({30, 40});
  // The press was shown two frames ago, so the move and this release fit into a single frame and
  // the release position wins.
  input.ReleasePointer({35, 45});
  engine.Step(0.1f);
  EXPECT_TRUE(engine::Input::PointerUp());
  EXPECT_FALSE(engine::Input::PointerHeld());
  EXPECT_EQ(engine::Input::PointerPosition(), glm::vec2(35, 45));

  engine.Step(0.1f);
  EXPECT_FALSE(engine::Input::PointerUp());
}

TEST(InputStateTest, PressFrameShowsWhereThePressHappenedAndTheReleaseFrameWhereItEnded) {
  engine::Engine engine;
  InputState& input = engine.GetInput();
  // Comes before the press, so it needs no frame of its own: the first frame already shows the
  // press at (100, 100).
  input.MovePointer({90, 100});
  input.PressPointer({100, 100});
  input.MovePointer({150, 100});
  input.MovePointer({180, 100});
  input.ReleasePointer({200, 100});
  // Follows the release and so waits for a third frame; otherwise the release would be seen at
  // (210, 90) instead of (200, 100).
  input.MovePointer({210, 90});
  engine.Step(0.1f);
  EXPECT_TRUE(input.PointerDown());
  // The release is held back one frame, so a tap shorter than a frame is still seen going down and
  // then up.
  EXPECT_FALSE(input.PointerUp());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 100));

  engine.Step(0.1f);
  EXPECT_FALSE(input.PointerDown());
  EXPECT_TRUE(input.PointerUp());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(200, 100)) << "a release keeps its own position";

  engine.Step(0.1f);
  EXPECT_FALSE(input.PointerUp());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(210, 90));
}

TEST(InputStateTest, ManyMovesAfterAPressWaitWithoutCrowdingOutTheRelease) {
  engine::Engine engine;
  InputState& input = engine.GetInput();
  input.PressPointer({10, 10});
  // The moves run from x = 11 to x = 110 and the release is at 111. Seeing 111 in the second frame
  // shows that the moves neither take a frame each nor push the release out.
  for (int i = 1; i <= 100; ++i) {
    input.MovePointer({10.0f + static_cast<float>(i), 10});
  }
  input.ReleasePointer({111, 10});
  engine.Step(0.1f);
  EXPECT_EQ(input.PointerPosition(), glm::vec2(10, 10));
  engine.Step(0.1f);
  EXPECT_TRUE(input.PointerUp());
  EXPECT_EQ(input.PointerPosition(), glm::vec2(111, 10));
}

TEST(InputStateTest, TouchBeginsWhereItWentDownAndShowsItsMovesAndEndFromTheNextFrame) {
  engine::Engine engine;
  InputState& input = engine.GetInput();
  input.BeginTouch(1, {100, 100});
  input.MoveTouch(1, {140, 100});
  input.MoveTouch(1, {170, 110});
  input.BeginTouch(2, {300, 300});
  // The second touch begins and ends before the first Step, yet it must be seen as Began in one
  // frame and Ended in the next.
  input.EndTouch(2, {320, 300});
  input.MoveTouch(2, {400, 300});  // after its end: changes nothing
  engine.Step(0.25f);
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(100, 100));
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);

  engine.Step(0.25f);
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(170, 110));
  // Both moves are merged into one report: (170, 110) - (100, 100) = (70, 10).
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(70, 10));
  EXPECT_FLOAT_EQ(input.GetTouch(0).deltaTime, 0.25f);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(1).position, glm::vec2(320, 300));

  engine.Step(0.25f);
  // The ended touch has left the list, and the first one, with no new move, turns Stationary.
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
}

TEST(InputStateTest, KeysGoDownForOneFrame) {
  engine::Engine engine;
  InputState& input = engine.GetInput();
  input.PressKey(KeyCode::LeftArrow);
  input.PressKey(KeyCode::UpArrow);
  // Unlike a pointer release, this one is not put off to the next frame: UpArrow counts as down
  // and as no longer held in the same frame.
  input.ReleaseKey(KeyCode::UpArrow);
  engine.Step(0.1f);
  EXPECT_TRUE(engine::Input::KeyDown(KeyCode::LeftArrow));
  EXPECT_TRUE(engine::Input::KeyDown(KeyCode::UpArrow));
  EXPECT_TRUE(engine::Input::KeyHeld(KeyCode::LeftArrow));
  EXPECT_FALSE(engine::Input::KeyHeld(KeyCode::UpArrow));
  EXPECT_FALSE(engine::Input::KeyDown(KeyCode::RightArrow));
  engine.Step(0.1f);
  EXPECT_FALSE(engine::Input::KeyDown(KeyCode::LeftArrow));
  EXPECT_TRUE(engine::Input::KeyHeld(KeyCode::LeftArrow));
}

TEST(InputStateTest, TouchReportsMovementAndTimeSinceItsPreviousReport) {
  engine::Engine engine;
  InputState& input = engine.GetInput();
  input.BeginTouch(3, {100, 100});
  engine.Step(0.25f);
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  // The first report has no earlier one to measure from, so its time is zero.
  EXPECT_EQ(input.GetTouch(0).deltaTime, 0.0f);

  engine.Step(0.25f);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);

  input.MoveTouch(3, {110, 100});
  input.MoveTouch(3, {130, 90});
  engine.Step(0.25f);
  const engine::Touch& moved = input.GetTouch(0);
  EXPECT_EQ(moved.phase, TouchPhase::Moved);
  EXPECT_EQ(moved.position, glm::vec2(130, 90));
  // Measured from where the touch began, not from the move in between: (130, 90) - (100, 100) =
  // (30, -10).
  EXPECT_EQ(moved.deltaPosition, glm::vec2(30, -10));
  // A Stationary frame is no report, so its time is added on: 0.25 + 0.25 = 0.5.
  EXPECT_FLOAT_EQ(moved.deltaTime, 0.5f);  // reported two frames after the touch began

  input.EndTouch(3, {140, 90});
  engine.Step(0.25f);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  // Measured from the last Moved report: (140, 90) - (130, 90) = (10, 0).
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(10, 0));
  EXPECT_FLOAT_EQ(input.GetTouch(0).deltaTime, 0.25f);
  engine.Step(0.25f);
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputStateTest, SafeAreaIsTheFullScreenUntilSet) {
  engine::Engine engine;
  InputState& input = engine.GetInput();
  EXPECT_EQ(engine::Screen::Width(), InputState::kDefaultScreenWidth);
  // Screen size and safe area can be read back at once, without a Step.
  input.SetScreenSize(720, 1280);
  EXPECT_EQ(engine::Screen::SafeArea(), (engine::ScreenRect{0, 0, 720, 1280}));
  input.SetSafeArea({0, 60, 720, 1160});
  // An area that was set stays as it is when the screen changes size; after the reset it follows
  // the current size again.
  input.SetScreenSize(800, 1300);
  EXPECT_EQ(engine::Screen::SafeArea(), (engine::ScreenRect{0, 60, 720, 1160}));
  input.ResetSafeArea();
  EXPECT_EQ(engine::Screen::SafeArea(), (engine::ScreenRect{0, 0, 800, 1300}));
}

}  // namespace
