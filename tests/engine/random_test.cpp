/*
 * Checks that generators with equal seeds give equal integers and that ranges keep to their ends.
 */
#include <gtest/gtest.h>

#include "engine/random.hpp"

namespace {

TEST(RandomTest, SeededGeneratorsRepeatAndRangesKeepTheirEnds) {
  engine::RandomGenerator a(42);
  engine::RandomGenerator b(42);
  bool sawLow = false;
  bool sawHigh = false;
  for (int i = 0; i < 20000; ++i) {
    const int32_t v = a.Range(1, 4);
    EXPECT_EQ(v, b.Range(1, 4));
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 4);
    sawLow = sawLow || v == 1;
    sawHigh = sawHigh || v == 3;
    const float f = a.Range(2.0f, 3.0f);
    // Draws from b as well, so both generators stay in step.
    b.Range(2.0f, 3.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 3.0f);
  }
  // The upper end 4 is excluded, so 3 is the highest.
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(5, 2), 5);
}

}  // namespace
