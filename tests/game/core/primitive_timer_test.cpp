/*
 * Drives PrimitiveTimer, which counts seconds, and PrimitiveFramer, which counts Update calls, by
 * hand and without an engine. A callback is bound to a local object, the test feeds in steps, and
 * the number or times of the calls show when the period ran out. The bound objects are held by
 * address, so they must live as long as the timer may fire.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/core/primitive_timer.hpp"

namespace {

// The clock is read only when times is set, so the two pointers are given together or not at all.
struct Counter {
  std::vector<float>* times = nullptr;
  float* clock = nullptr;
  int calls = 0;
  void Fire() {
    ++calls;
    if (times) {
      times->push_back(*clock);
    }
  }
};

TEST(PrimitiveTimerTest, RepeatingTimerDropsTheOvershoot) {
  PrimitiveTimer timer;
  std::vector<float> times;
  float clock = 0.0f;
  Counter counter{&times, &clock};
  timer.FireEach(0.5f, engine::Delegate<>::Bind<&Counter::Fire>(&counter));
  for (int i = 0; i < 8; ++i) {
    // The clock moves before the update, so a callback inside it records the time at the end of
    // the step.
    clock += 0.3f;
    timer.Update(0.3f);
  }
  // 0.6 s, then a full period again from there: 1.2 s, 1.8 s, 2.4 s.
  ASSERT_EQ(times.size(), 4u);
  EXPECT_NEAR(times[0], 0.6f, 1e-5f);
  EXPECT_NEAR(times[1], 1.2f, 1e-5f);
  EXPECT_NEAR(times[3], 2.4f, 1e-5f);
}

TEST(PrimitiveTimerTest, LongFrameFiresARepeatingTimerOnce) {
  PrimitiveTimer timer;
  Counter counter;
  timer.FireEach(0.1f, engine::Delegate<>::Bind<&Counter::Fire>(&counter));
  // One second spans ten periods of 0.1 s, yet the missed ones are not made up.
  timer.Update(1.0f);
  EXPECT_EQ(counter.calls, 1);
  EXPECT_TRUE(timer.IsActive());
}

TEST(PrimitiveTimerTest, ZeroOrNegativePeriodsFireAtTheFirstStep) {
  for (const float period : {0.0f, -1.0f}) {
    PrimitiveTimer timer;
    PrimitiveFramer framer;
    Counter a;
    Counter b;
    timer.FireAfter(period, engine::Delegate<>::Bind<&Counter::Fire>(&a));
    framer.FireAfter(static_cast<int32_t>(period), engine::Delegate<>::Bind<&Counter::Fire>(&b));
    timer.Update(0.0f);
    framer.Update(0.0f);
    EXPECT_EQ(a.calls, 1) << period;
    EXPECT_EQ(b.calls, 1) << period;
    EXPECT_FALSE(timer.IsActive());
    EXPECT_FALSE(framer.IsActive());
  }
}

TEST(PrimitiveTimerTest, NotANumberNeverFires) {
  PrimitiveTimer timer;
  Counter counter;
  timer.FireAfter(std::nanf(""), engine::Delegate<>::Bind<&Counter::Fire>(&counter));
  // Comparisons with a NaN are false, so no elapsed time ever counts as reaching the period.
  timer.Update(1.0f);
  EXPECT_EQ(counter.calls, 0);
}

struct SelfStopper {
  PrimitiveTimer* timer;
  int calls = 0;
  void Fire() {
    ++calls;
    timer->Stop();
  }
};

TEST(PrimitiveTimerTest, StopInsideTheCallbackEndsRepetition) {
  PrimitiveTimer timer;
  SelfStopper stopper{&timer};
  timer.FireEach(0.1f, engine::Delegate<>::Bind<&SelfStopper::Fire>(&stopper));
  // Without the stop, each of these five steps would complete a period and fire.
  for (int i = 0; i < 5; ++i) {
    timer.Update(0.1f);
  }
  EXPECT_EQ(stopper.calls, 1);
}

TEST(PrimitiveFramerTest, CountsCallsNotFrames) {
  PrimitiveFramer framer;
  Counter counter;
  framer.FireAfter(1, engine::Delegate<>::Bind<&Counter::Fire>(&counter));
  framer.Update(0.016f);
  EXPECT_EQ(counter.calls, 1);
  EXPECT_FALSE(framer.IsActive());
  // A framer that has fired can be armed again; the count goes on from 1, so one more call makes
  // 2.
  framer.FireAfter(4, engine::Delegate<>::Bind<&Counter::Fire>(&counter));
  // Stepped twice per frame: four steps are two frames.
  for (int frame = 0; frame < 2; ++frame) {
    framer.Update(0.016f);
    framer.Update(0.016f);
  }
  EXPECT_EQ(counter.calls, 2);
}

}  // namespace
