/*
 * Feeds made-up frame times to the resolution scale and checks how it moves between its floor and
 * full resolution. No clock or renderer takes part, so the results depend only on the numbers
 * given.
 */
#include "platform/gl/resolution_scale.hpp"

#include <gtest/gtest.h>

namespace {

constexpr double kBudget = 1.0 / 60.0;

void Frames(gl::ResolutionScale& scale, int count, double seconds) {
  for (int i = 0; i < count; ++i) {
    scale.Update(seconds, kBudget);
  }
}

TEST(ResolutionScaleTest, LateFramesLowerItToTheFloorAndRoomRaisesItBackToFull) {
  gl::ResolutionScale scale(gl::ResolutionScale::Measure::Work, 0.5f);
  Frames(scale, 5, kBudget * 3.0);
  EXPECT_FLOAT_EQ(scale.Scale(), 1.0f) << "a few slow frames are not yet a trend";
  Frames(scale, 400, kBudget * 3.0);
  EXPECT_FLOAT_EQ(scale.Scale(), 0.5f);
  Frames(scale, 5000, kBudget * 0.2);
  EXPECT_FLOAT_EQ(scale.Scale(), 1.0f) << "never above full resolution";
  EXPECT_FLOAT_EQ(scale.Lowest(), 0.5f);
  EXPECT_FLOAT_EQ(scale.Highest(), 1.0f);
}

TEST(ResolutionScaleTest, FramesOnTheBudgetKeepTheScaleWhereItHoldsThem) {
  gl::ResolutionScale scale(gl::ResolutionScale::Measure::Work, 0.5f);
  Frames(scale, 40, kBudget * 1.5);
  // Whatever 40 late frames lead to will do, as long as it is below full; the test is that it then
  // stays put.
  const float held = scale.Scale();
  ASSERT_LT(held, 1.0f);
  // Work just inside the budget: neither late nor with room to spare.
  Frames(scale, 5000, kBudget * 0.8);
  EXPECT_FLOAT_EQ(scale.Scale(), held);
}

TEST(ResolutionScaleTest, IntervalsOnTheDisplaysBeatHaveRoom) {
  gl::ResolutionScale interval(gl::ResolutionScale::Measure::Interval, 0.25f);
  Frames(interval, 400, kBudget * 2.0);
  EXPECT_FLOAT_EQ(interval.Scale(), 0.25f);
  // Frames paced by the display come no faster than its beat, so an interval of exactly one budget
  // must count as room, or the scale could not rise again.
  Frames(interval, 5000, kBudget);
  EXPECT_FLOAT_EQ(interval.Scale(), 1.0f);
}

}  // namespace
