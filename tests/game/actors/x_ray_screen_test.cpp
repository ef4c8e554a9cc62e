#include "game/actors/x_ray_screen.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"

namespace {

struct ScreenCase {
  const char* name;
  int width, height;
};

class XRayScreenTest : public ::testing::TestWithParam<ScreenCase> {};

// The panel shows the whole view undistorted, as large as the layout allows, centred where it
// says, on any screen.
TEST_P(XRayScreenTest, ThePanelKeepsTheViewsProportionsWithinItsLargestSize) {
  engine::Engine engine;
  Game::XRayScreenLayout layout;
  layout.focus = {0.0f, 1.0f, 2.0f};
  layout.height = 3.0f;
  layout.view = {1.5f, 1.0f};
  layout.panelCenter = {0.5f, 0.6f};
  layout.panelMaxSize = {0.9f, 0.4f};
  auto& object = engine.CreateGameObject("XRay Camera");
  auto* camera = object.AddComponent<engine::Camera>();
  object.AddComponent<Game::XRayScreen>()->Init(layout);
  engine.GetInput().SetScreenSize(GetParam().width, GetParam().height);
  engine.Step(1.0f / 60);

  EXPECT_NEAR(object.GetTransform().Position().y, 4.0f, 1e-5f) << "height above the focus";
  EXPECT_NEAR(camera->FieldOfView(), 2.0f * std::atan(0.5f / 3.0f) * 180.0f / 3.14159265f, 1e-3f);
  const glm::vec4 rect = camera->ScreenRect();
  const glm::vec2 pixels = glm::vec2(rect.z * GetParam().width, rect.w * GetParam().height);
  EXPECT_NEAR(pixels.x / pixels.y, 1.5f, 1e-3f);
  EXPECT_LE(rect.z, 0.9f + 1e-5f);
  EXPECT_LE(rect.w, 0.4f + 1e-5f);
  // One of the two limits is reached: the panel is as large as it may be.
  EXPECT_TRUE(std::abs(rect.z - 0.9f) < 1e-4f || std::abs(rect.w - 0.4f) < 1e-4f);
  EXPECT_NEAR(rect.x + rect.z * 0.5f, 0.5f, 1e-4f);
  EXPECT_NEAR(rect.y + rect.w * 0.5f, 0.6f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, XRayScreenTest,
                         ::testing::Values(ScreenCase{"Portrait", 540, 960},
                                           ScreenCase{"Landscape", 1920, 1080},
                                           ScreenCase{"Square", 800, 800}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
