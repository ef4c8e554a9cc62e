/*
 * Checks the engine's conversion of floats to text and back. FloatText is held against
 * std::to_chars for picked values and for seeded random bit patterns. Its output then goes through
 * ParseFloat, which has to return an equal float. A last table fixes which spellings ParseFloat
 * takes and that a refused text leaves the output argument alone.
 */
#include "engine/number_text.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// The desktop's std::to_chars is the reference the portable text must match letter for letter.
std::string ToChars(float value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(ec, std::errc());
  // to_chars writes no terminating zero, so the length has to come from the end pointer.
  return std::string(buffer, end);
}

TEST(NumberTextTest, WritesWhatToCharsWritesForTypicalAndEdgeValues) {
  // to_chars takes the shorter of plain and exponent form, and the plain one on a tie. So 0.001f
  // gives 0.001, as long as 1e-03, while 1e-4f gives 1e-04 because 0.0001 is one character longer.
  // Comparing the texts also tells -0 from 0, which a comparison of the floats would not.
  const float values[] = {0.1f,
                          0.5f,
                          1.0f,
                          -2.5f,
                          100.0f,
                          150.0f,
                          1e6f,
                          1e-4f,
                          0.001f,
                          1e-5f,
                          123456792.0f,
                          3.14159265f,
                          1.0f / 3,
                          1e20f,
                          -1e-20f,
                          0.0f,
                          -0.0f,
                          16777216.0f,
                          0.25f,
                          65536.0f,
                          1e7f,
                          9.5e-3f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min()};
  for (float value : values) {
    EXPECT_EQ(engine::FloatText(value), ToChars(value)) << "bits of " << value;
  }
}

TEST(NumberTextTest, WritesWhatToCharsWritesForRandomBitPatterns) {
  std::mt19937 random(7);
  int compared = 0;
  // Counts comparisons rather than draws, so skipped patterns do not shrink the sample.
  while (compared < 20000) {
    const uint32_t bits = static_cast<uint32_t>(random());
    float value = 0.0f;
    // Copying the bits reaches subnormals and extreme exponents that a uniform range of values
    // would hardly ever produce.
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) {
      continue;
    }
    ASSERT_EQ(engine::FloatText(value), ToChars(value)) << "bits 0x" << std::hex << bits;
    ++compared;
  }
}

TEST(NumberTextTest, ReadsBackEveryWrittenValue) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> range(-1e6f, 1e6f);
  for (int i = 0; i < 5000; ++i) {
    // The exponent runs from -10 to 9, so magnitudes reach up to about 1e15.
    const float value = range(random) * std::pow(10.0f, static_cast<float>(i % 20 - 10));
    float back = 0.0f;
    ASSERT_TRUE(engine::ParseFloat(engine::FloatText(value), back)) << engine::FloatText(value);
    // Exact equality on purpose: the text must carry enough digits to name this very float.
    ASSERT_EQ(back, value);
  }
  // Infinities and NaN are only written, not read back: ParseFloat refuses these words, as the
  // next test shows.
  EXPECT_EQ(engine::FloatText(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(engine::FloatText(-std::numeric_limits<float>::infinity()), "-inf");
  EXPECT_EQ(engine::FloatText(std::nanf("")), "nan");
}

TEST(NumberTextTest, ParsesOnlyWholeFiniteDecimals) {
  struct Case {
    const char* text;
    bool ok;
    float value;
  };
  // A number too small for a float is taken as zero (1e-50), but one above the float maximum of
  // about 3.4e38 is refused (1e39). Signs other than a single minus, spaces, and an exponent
  // without digits are refused too.
  const Case cases[] = {
      {"0", true, 0.0f},      {"-1.5", true, -1.5f},  {".5", true, 0.5f},    {"5.", true, 5.0f},
      {"2e-3", true, 0.002f}, {"1E+2", true, 100.0f}, {"1e-50", true, 0.0f}, {"", false, 0},
      {"-", false, 0},        {".", false, 0},        {"+1", false, 0},      {" 1", false, 0},
      {"1 ", false, 0},       {"1e", false, 0},       {"1e+", false, 0},     {"0x10", false, 0},
      {"inf", false, 0},      {"nan", false, 0},      {"1e39", false, 0},    {"1,5", false, 0},
      {"--1", false, 0},
  };
  for (const Case& c : cases) {
    // A value that no row expects, so a write on failure would show.
    float out = 42.0f;
    EXPECT_EQ(engine::ParseFloat(c.text, out), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(out, c.ok ? c.value : 42.0f) << '"' << c.text << '"';
  }
}

}  // namespace
