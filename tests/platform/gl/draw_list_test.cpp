#include "platform/gl/draw_list.hpp"

#include <gtest/gtest.h>

#include "platform/sdl/offscreen_window.hpp"

namespace gl_test {
namespace {

using sdl_test::OffscreenWindowTest;

class DrawListTest : public OffscreenWindowTest, public ::testing::WithParamInterface<int> {};

// A wide ground whose centre lies nearer the eye than a small box standing far out on it. Opaque,
// the box goes first: the ground lies behind it. Blended, the box goes first too: farther by
// centre, it must be blended under the ground.
TEST_P(DrawListTest, SmallBoxOnAWideGroundIsDrawnFirst) {
  const engine::Camera& camera = AddCamera();
  auto material = Flat(glm::vec4(1.0f));
  material->SetRenderQueue(GetParam());
  AddBox("ground", {0.0f, -1.0f, 0.0f}, material, glm::vec3(20.0f, 0.2f, 20.0f));
  AddBox("box", {0.0f, 0.0f, 8.0f}, material, glm::vec3(1.0f));
  Frame();
  gl::DrawList list;
  list.Build(camera, engine::Renderer::AllEnabled());
  ASSERT_EQ(list.Items().size(), 2u);
  EXPECT_EQ(list.Items()[0].renderer->GetGameObject().Name(), "box");
  EXPECT_EQ(list.Items()[1].renderer->GetGameObject().Name(), "ground");
}

INSTANTIATE_TEST_SUITE_P(OpaqueAndBlended, DrawListTest, ::testing::Values(2000, 3000));

}  // namespace
}  // namespace gl_test
