#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/engine.hpp"
#include "engine/render/material.hpp"
#include "game/conveyor/box_shader_updater.hpp"

namespace {

struct WrapCase {
  const char* name;
  std::vector<float> steps;  // frame durations of the calls, seconds
  float mainTex;             // _MainTex offset afterwards (0.02 per second)
  float addTex;              // _AddTex offset afterwards (0.1 per second)
};

class BoxShaderUpdaterTest : public ::testing::TestWithParam<WrapCase> {
 protected:
  engine::Engine engine;
  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
  Game::BoxShaderUpdater updater;
};

// The frame's duration is set directly, so single calls can land on chosen values.
TEST_P(BoxShaderUpdaterTest, ScrollWrapsToZeroOnlyPastTheEnd) {
  updater.Init(material);
  for (float step : GetParam().steps) {
    engine.GetTime().deltaTime = step;
    updater.Update();
  }
  EXPECT_NEAR(material->GetTextureOffset("_MainTex").y, GetParam().mainTex, 1e-5f);
  EXPECT_NEAR(material->GetTextureOffset("_AddTex").y, GetParam().addTex, 1e-5f);
  EXPECT_EQ(material->GetTextureOffset("_MainTex").x, 0.0f);
  EXPECT_EQ(material->GetTextureOffset("_AddTex").x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Wraps, BoxShaderUpdaterTest,
    ::testing::Values(WrapCase{"OneStep", {0.5f}, 0.01f, 0.05f},
                      // _MainTex 0.99 -> 1.01 starts over at exactly 0, the excess dropped;
                      // _AddTex passed the end in the first call already.
                      WrapCase{"PastTheEndBecomesZero", {49.5f, 1.0f}, 0.0f, 0.1f},
                      // 50 s of _MainTex and 10 s of _AddTex reach exactly 1, which stays.
                      WrapCase{"ExactlyTheEndStays", {50.0f}, 1.0f, 0.0f},
                      WrapCase{"ExactlyTheEndOfAddTexStays", {10.0f}, 0.2f, 1.0f},
                      WrapCase{"TheEndWrapsOnTheNextCall", {10.0f, 0.5f}, 0.21f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoxShaderUpdaterPlainTest, WithoutAMaterialNothingChanges) {
  engine::Engine engine;
  Game::BoxShaderUpdater updater;
  engine.GetTime().deltaTime = 1.0f;
  updater.Update();
  EXPECT_EQ(updater.Value1(), 0.0f);
  EXPECT_EQ(updater.Value2(), 0.0f);
}

}  // namespace
