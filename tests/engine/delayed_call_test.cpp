/*
 * Checks in which frame delayed and repeating calls fire, and that cancelling or destroying a
 * component drops them. A test asks for a call, steps the engine by quarter seconds and compares
 * the frame numbers the Caller wrote down with the expected list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/delayed_call_scheduler.hpp"
#include "engine/engine.hpp"
#include "engine/time.hpp"

namespace {

class Caller : public engine::Component {
 public:
  using Component::Component;
  void Ring() { rings.push_back(engine::Time::FrameCount()); }
  std::vector<int64_t> rings;
};

class DelayedCallTest : public ::testing::Test {
 protected:
  DelayedCallTest() : caller(*engine.CreateGameObject("caller").AddComponent<Caller>()) {}
  engine::Delegate<> Ring() { return engine::Delegate<>::Bind<&Caller::Ring>(&caller); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // A quarter is exact in binary floating point, so three frames add up to exactly 0.75 and no
      // call slips a frame through rounding.
      engine.Step(0.25f);
    }
  }
  // Declared before caller, because the constructor binds that reference to a component created in
  // this engine.
  engine::Engine engine;
  Caller& caller;
};

TEST_F(DelayedCallTest, CallFiresOnceWhenItsScaledDelayHasPassed) {
  engine::DelayedCalls::Invoke(caller, "Ring", Ring(), 0.75f);
  // 0.75 / 0.25 = 3, so the call is due in frame 3; the two further frames would show a second
  // ring.
  Frames(5);
  EXPECT_EQ(caller.rings, std::vector<int64_t>{3});
  EXPECT_FALSE(engine::DelayedCalls::IsInvoking(caller, "Ring"));
}

TEST_F(DelayedCallTest, CallWaitsWhileTimeScaleIsZero) {
  engine::Time::SetTimeScale(0.0f);
  engine::DelayedCalls::Invoke(caller, "Ring", Ring(), 0.25f);
  Frames(4);
  EXPECT_TRUE(caller.rings.empty());
  // Frames 1 to 4 were counted but added no scaled time, so the whole delay passes in frame 5.
  engine::Time::SetTimeScale(1.0f);
  Frames(1);
  EXPECT_EQ(caller.rings, std::vector<int64_t>{5});
}

TEST_F(DelayedCallTest, RepeatingCallFiresAfterItsDelayThenAtItsRate) {
  engine::DelayedCalls::InvokeRepeating(caller, "Ring", Ring(), 0.5f, 0.75f);
  // The first ring comes after 0.5 / 0.25 = 2 frames, then one every 0.75 / 0.25 = 3 frames: 2, 5
  // and 8.
  Frames(9);
  EXPECT_EQ(caller.rings, (std::vector<int64_t>{2, 5, 8}));
  EXPECT_TRUE(engine::DelayedCalls::IsInvoking(caller, "Ring"));
}

TEST_F(DelayedCallTest, ZeroDelayAskedBetweenFramesFiresInTheNextFrame) {
  engine::DelayedCalls::Invoke(caller, "Ring", Ring(), 0.0f);
  EXPECT_TRUE(caller.rings.empty());
  Frames(2);
  EXPECT_EQ(caller.rings, std::vector<int64_t>{1});
}

TEST_F(DelayedCallTest, CancelAllDropsOnceAndRepeatingCallsOfThatComponentOnly) {
  auto& other = *engine.CreateGameObject("other").AddComponent<Caller>();
  engine::DelayedCalls::Invoke(caller, "Ring", Ring(), 0.25f);
  // A different name with the same delegate, so cancelling must go by component and not by name.
  engine::DelayedCalls::InvokeRepeating(caller, "Again", Ring(), 0.25f, 0.25f);
  engine::DelayedCalls::Invoke(other, "Ring", engine::Delegate<>::Bind<&Caller::Ring>(&other),
                               0.25f);
  engine::DelayedCalls::CancelAll(caller);
  EXPECT_FALSE(engine::DelayedCalls::IsInvoking(caller));
  Frames(3);
  EXPECT_TRUE(caller.rings.empty());
  EXPECT_EQ(other.rings, std::vector<int64_t>{1});
}

TEST_F(DelayedCallTest, DestroyingTheComponentDropsItsCalls) {
  engine::DelayedCalls::InvokeRepeating(caller, "Ring", Ring(), 0.25f, 0.25f);
  Frames(2);
  ASSERT_EQ(caller.rings.size(), 2u);
  engine::Destroy(caller);
  // Asked before another frame runs: the calls must be gone as soon as Destroy returns.
  EXPECT_EQ(engine.GetDelayedCalls().IsInvoking(caller), false);
  Frames(3);  // the caller's memory is gone after the first of these frames
}

}  // namespace
