#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/layers.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material_property_block.hpp"
#include "engine/render/texture.hpp"
#include "platform/sdl/offscreen_window.hpp"
#include "support/layer_names.hpp"

namespace gl_test {
namespace {

// The renderer needs a context; the desktop window gives it one.
using sdl_test::Near;
using sdl_test::OffscreenWindowTest;

const glm::vec4 kRed(1, 0, 0, 1);
const glm::vec4 kGreen(0, 1, 0, 1);
const glm::vec4 kBlue(0, 0, 1, 1);
const glm::vec4 kBlack(0, 0, 0, 1);

class GlRendererTest : public OffscreenWindowTest {
 protected:
  // A directional light shining along +z, onto the faces the camera sees.
  void AddSun() {
    engine->CreateGameObject("sun").AddComponent<engine::Light>()->SetKind(
        engine::LightKind::Directional);
  }
};

TEST_F(GlRendererTest, DrawsAnUnlitBoxInItsColourOverTheBackground) {
  AddCamera();
  AddBox("box", {0, 0, 0}, Flat(kRed));
  Frame();
  EXPECT_TRUE(Near(Center(), kRed));
  EXPECT_TRUE(Near(Pixel(1, 1), kBlack));
}

TEST_F(GlRendererTest, CameraSkipsLayersOutsideItsCullingMask) {
  const test_support::ScopedLayerNames layers{{5, "Overlay"}};
  engine::Camera& camera = AddCamera();
  engine::MeshRenderer& box = AddBox("box", {0, 0, 0}, Flat(kRed));
  box.GetGameObject().SetLayer(engine::Layers::NameToLayer("Overlay"));
  camera.SetCullingMask(engine::Layers::kEverything & ~engine::Layers::GetMask({"Overlay"}));
  Frame();
  EXPECT_TRUE(Near(Center(), kBlack));
  camera.SetCullingMask(engine::Layers::GetMask({"Overlay"}));
  Frame();
  EXPECT_TRUE(Near(Center(), kRed));
}

TEST_F(GlRendererTest, LaterCameraDrawsOverEarlierOneInDepthOrder) {
  // Enabled first but deeper: drawn last.
  engine::Camera& top = AddCamera("top");
  top.SetDepth(1.0f);
  top.SetClearFlags(engine::CameraClear::DepthOnly);
  top.SetCullingMask(engine::Layers::MaskOf(5));
  engine::Camera& bottom = AddCamera("bottom");
  bottom.SetBackgroundColor(kBlue);
  bottom.SetCullingMask(engine::Layers::MaskOf(0));
  AddBox("far", {0, 0, 3}, Flat(kRed), glm::vec3(4.0f));
  engine::MeshRenderer& small = AddBox("small", {0, 0, 5}, Flat(kGreen), glm::vec3(1.0f));
  small.GetGameObject().SetLayer(5);
  Frame();
  // The top camera cleared depth, so its box shows although it stands behind the red one.
  EXPECT_TRUE(Near(Center(), kGreen));
  EXPECT_TRUE(Near(Pixel(1, 1), kBlue));
}

TEST_F(GlRendererTest, ScreenRectLimitsWhereACameraClearsAndDraws) {
  AddCamera("main").SetBackgroundColor(kBlue);
  engine::Camera& half = AddCamera("half");
  half.SetDepth(1.0f);
  half.SetBackgroundColor(kRed);
  half.SetScreenRect({0.0f, 0.0f, 0.5f, 1.0f});
  half.SetCullingMask(engine::Layers::MaskOf(5));
  AddBox("seen by half", {0, 0, 0}, Flat(kGreen), glm::vec3(0.5f)).GetGameObject().SetLayer(5);
  Frame();
  EXPECT_TRUE(Near(Pixel(2, 32), kRed));
  EXPECT_TRUE(Near(Pixel(58, 32), kBlue));
  // Its whole picture fits the rectangle: what it looks at sits in the rectangle's middle.
  EXPECT_TRUE(Near(Pixel(16, 32), kGreen));
  EXPECT_FLOAT_EQ(half.Aspect(), 0.5f);
}

TEST_F(GlRendererTest, AtAShareOfTheResolutionTheSceneStillFillsTheWindowAndCamerasItsPixels) {
  engine::Camera& main = AddCamera("main");
  main.SetBackgroundColor(kBlue);
  main.SetCullingMask(engine::Layers::MaskOf(0));
  engine::Camera& half = AddCamera("half");
  half.SetDepth(1.0f);
  half.SetBackgroundColor(kRed);
  half.SetScreenRect({0.0f, 0.0f, 0.5f, 1.0f});
  half.SetCullingMask(engine::Layers::MaskOf(5));
  // Nearer than anything: a wall the main camera draws over the whole window.
  AddBox("wall", {0, 0, 0}, Flat(kGreen), glm::vec3(20.0f, 20.0f, 0.1f));
  for (int i = 0; i < 200; ++i) {
    backend->Scale().Update(1.0, 1.0 / 60.0);
  }
  ASSERT_FLOAT_EQ(backend->Scale().Scale(), 0.5f);
  Frame();
  // The later camera's rectangle is its own; beside it the wall shows, stretched to the edges.
  EXPECT_TRUE(Near(Pixel(4, 32), kRed));
  EXPECT_TRUE(Near(Pixel(40, 32), kGreen));
  EXPECT_TRUE(Near(Pixel(63, 63), kGreen));
  EXPECT_EQ(main.PixelWidth(), kWidth) << "the game sees the window's pixels";
  EXPECT_EQ(half.PixelWidth(), kWidth / 2);
}

TEST_F(GlRendererTest, NoClearAndEmptyMaskKeepsTheLastPicture) {
  engine::Camera& camera = AddCamera();
  engine::MeshRenderer& box = AddBox("box", {0, 0, 0}, Flat(kRed));
  Frame();
  ASSERT_TRUE(Near(Center(), kRed));
  camera.SetClearFlags(engine::CameraClear::Nothing);
  camera.SetCullingMask(0);
  box.GetGameObject().GetTransform().SetPosition({50, 0, 0});
  Frame();
  Frame();
  EXPECT_TRUE(Near(Center(), kRed));
}

TEST_F(GlRendererTest, PropertyBlockOverridesColourOfOneRendererOnly) {
  AddCamera();
  auto shared = Flat(kRed);
  engine::MeshRenderer& left = AddBox("left", {-1.2f, 0, 0}, shared, glm::vec3(1.5f));
  AddBox("right", {1.2f, 0, 0}, shared, glm::vec3(1.5f));
  engine::MaterialPropertyBlock block;
  block.SetColor("_Color", kGreen);
  left.SetPropertyBlock(block, 0);
  Frame();
  // The camera looks along +z with x to the right on screen.
  EXPECT_TRUE(Near(Pixel(18, 32), kGreen));
  EXPECT_TRUE(Near(Pixel(46, 32), kRed));
}

// Two blended boxes, the near one red and the far one blue, each half see-through: drawn far to
// near, the near colour dominates.
TEST_F(GlRendererTest, TransparentQueueDrawsBackToFront) {
  AddCamera();
  AddSun();
  const float alpha = 0.5f;
  AddBox("near", {0, 0, -2}, Flat({1, 0, 0, alpha}, engine::ShaderKind::Transparent),
         glm::vec3(1.0f));
  AddBox("far", {0, 0, 2}, Flat({0, 0, 1, alpha}, engine::ShaderKind::Transparent));
  Frame();
  const glm::vec4 c = Center();
  EXPECT_GT(c.r, c.b + 0.1f) << c.r << " " << c.b;
}

// Queue 3002 is drawn after ordinary transparent geometry, so it shows over a nearer blended body
// that writes no depth.
TEST_F(GlRendererTest, QueueAboveTransparentDrawsLast) {
  AddCamera();
  AddSun();
  AddBox("near", {0, 0, -2}, Flat({1, 0, 0, 0.6f}, engine::ShaderKind::Transparent),
         glm::vec3(1.0f));
  auto late = Flat({0, 0, 1, 0.6f}, engine::ShaderKind::Transparent);
  late->SetRenderQueue(3002);
  AddBox("far", {0, 0, 2}, late);
  Frame();
  const glm::vec4 c = Center();
  EXPECT_GT(c.b, c.r + 0.1f) << c.r << " " << c.b;
}

TEST_F(GlRendererTest, OpaqueBodyHidesWhatIsBehindIt) {
  AddCamera();
  // Enabled first, far: depth keeps the near one in front whatever the order.
  AddBox("far", {0, 0, 3}, Flat(kBlue), glm::vec3(3.0f));
  AddBox("near", {0, 0, -1}, Flat(kRed), glm::vec3(1.0f));
  Frame();
  EXPECT_TRUE(Near(Center(), kRed));
  EXPECT_TRUE(Near(Pixel(24, 32), kBlue));
}

TEST_F(GlRendererTest, TextureOffsetShiftsThePicture) {
  AddCamera();
  auto texture = std::make_shared<engine::Texture>("halves", 2, 1);
  texture->SetFilter(engine::TextureFilter::Point);
  texture->SetPixel(0, 0, kRed);
  texture->SetPixel(1, 0, kGreen);
  auto material = Flat(glm::vec4(1.0f));
  material->SetTexture("_MainTex", texture);
  AddBox("box", {0, 0, 0}, material, glm::vec3(4.0f));
  Frame();
  const glm::vec4 before = Pixel(24, 32);
  material->SetTextureOffset("_MainTex", {0.5f, 0.0f});
  Frame();
  const glm::vec4 after = Pixel(24, 32);
  EXPECT_TRUE(Near(before, kRed) || Near(before, kGreen));
  EXPECT_FALSE(Near(after, before));
  EXPECT_TRUE(Near(after, kRed) || Near(after, kGreen));
}

// Stripes one texel wide, a little more than one to a pixel: blended with the next smaller copy
// (their average) the stripes lose contrast; read from the one nearest level, they keep it.
TEST_F(GlRendererTest, APictureThatReadsOneMipLevelKeepsItsContrastWhenSlightlyMinified) {
  AddCamera();
  auto texture = std::make_shared<engine::Texture>("stripes", 64, 1);
  for (int x = 0; x < 64; ++x) {
    texture->SetPixel(x, 0, x % 2 == 0 ? kRed : kGreen);
  }
  auto material = Flat(glm::vec4(1.0f));
  material->SetTexture("_MainTex", texture);
  AddBox("box", {0, 0, 0}, material, glm::vec3(4.0f));
  // About 1.2 texels to a pixel: between the first two levels, nearer the first.
  material->SetTextureScale("_MainTex", {0.85f, 1.0f});
  auto spread = [&] {
    Frame();
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int x = 24; x < 40; ++x) {
      lowest = std::min(lowest, Pixel(x, 32).r);
      highest = std::max(highest, Pixel(x, 32).r);
    }
    return highest - lowest;
  };
  const float blended = spread();
  texture->SetBlendsMipLevels(false);
  const float nearest = spread();
  EXPECT_GT(nearest, blended + 0.2f) << blended << " vs " << nearest;
}

TEST_F(GlRendererTest, DirectionalLightBrightensFacesTurnedToIt) {
  AddCamera();
  AddBox("box", {0, 0, 0}, Flat(glm::vec4(1.0f), engine::ShaderKind::Standard));
  Frame();
  const float dark = Center().g;
  AddSun();
  Frame();
  const float lit = Center().g;
  EXPECT_GT(lit, dark + 0.3f) << dark << " -> " << lit;
}

TEST_F(GlRendererTest, PointLightFadesWithDistance) {
  AddCamera();
  AddBox("wall", {0, 0, 0}, Flat(glm::vec4(1.0f), engine::ShaderKind::Standard),
         glm::vec3(6.0f, 6.0f, 0.2f));
  auto& lamp = engine->CreateGameObject("lamp");
  lamp.GetTransform().SetPosition({-1.5f, 0.0f, -1.0f});
  auto* light = lamp.AddComponent<engine::Light>();
  light->SetKind(engine::LightKind::Point);
  light->SetRange(3.0f);
  light->SetColor({1.0f, 0.5f, 0.0f, 1.0f});
  Frame();
  const glm::vec4 nearLamp = Pixel(14, 32);
  const glm::vec4 farFromLamp = Pixel(54, 32);
  EXPECT_GT(nearLamp.r, farFromLamp.r + 0.2f);
  // The light's colour tints what it lights.
  EXPECT_GT(nearLamp.r, nearLamp.b + 0.2f);
}

// Every shading is given the frame's lamps; one that has none must be left as it is.
TEST_F(GlRendererTest, LampsLeaveTheShadingsWithoutLightsUntouched) {
  AddCamera();
  AddBox("lit", {-1.5f, 0, 0}, Flat(glm::vec4(1.0f), engine::ShaderKind::Standard),
         glm::vec3(2.0f, 2.0f, 0.2f));
  AddBox("flat", {1.5f, 0, 0}, Flat(kGreen), glm::vec3(2.0f, 2.0f, 0.2f));
  for (int i = 0; i < 4; ++i) {
    auto& lamp = engine->CreateGameObject("lamp");
    lamp.GetTransform().SetPosition({-1.5f + 0.2f * static_cast<float>(i), 0.0f, -1.0f});
    auto* light = lamp.AddComponent<engine::Light>();
    light->SetKind(engine::LightKind::Point);
    light->SetRange(3.0f);
    light->SetColor({1.0f, 0.5f, 0.0f, 1.0f});
  }
  while (glGetError() != GL_NO_ERROR) {
  }
  Frame();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_TRUE(Near(Pixel(44, 32), kGreen));
  EXPECT_GT(Pixel(20, 32).r, 0.5f);
}

// The hall has four lamps: the last of them lights as the first does.
TEST_F(GlRendererTest, FourLampsAllLight) {
  AddCamera();
  AddBox("wall", {0, 0, 0}, Flat(glm::vec4(1.0f), engine::ShaderKind::Standard),
         glm::vec3(6.0f, 6.0f, 0.2f));
  std::vector<engine::Light*> lamps;
  for (int i = 0; i < 4; ++i) {
    auto& lamp = engine->CreateGameObject("lamp");
    lamp.GetTransform().SetPosition({-1.5f, 0.0f, -1.0f});
    auto* light = lamp.AddComponent<engine::Light>();
    light->SetKind(engine::LightKind::Point);
    light->SetRange(3.0f);
    light->SetColor({0.15f, 0.15f, 0.15f, 1.0f});
    lamps.push_back(light);
  }
  Frame();
  const float four = Pixel(14, 32).r;
  lamps.back()->SetEnabled(false);
  Frame();
  const float three = Pixel(14, 32).r;
  EXPECT_GT(four, three + 0.03f) << three << " -> " << four;
}

TEST_F(GlRendererTest, XRayBodyIsSeeThrough) {
  AddCamera().SetBackgroundColor(kRed);
  AddBox("ghost", {0, 0, 0}, Flat({0.2f, 0.5f, 1.0f, 0.3f}, engine::ShaderKind::SeeThrough));
  Frame();
  const glm::vec4 c = Center();
  // Both the body's blue and the red behind it.
  EXPECT_GT(c.b, 0.2f);
  EXPECT_GT(c.r, 0.2f);
}

TEST_F(GlRendererTest, OutlineRingsTheWholeBodyInItsOutlineColourAndPixelWidth) {
  AddCamera();
  auto outline = Flat(kBlue, engine::ShaderKind::Outline);
  outline->SetColor("_OutlineColor", kGreen);
  outline->SetFloat("_OutlineWidth", 4.0f);
  AddBox("box", {0, 0, 0}, outline, glm::vec3(2.0f));
  Frame();
  // The body keeps its own colour inside the ring.
  EXPECT_TRUE(Near(Center(), kBlue, 0.1f));
  // The body is about 22 pixels wide (2 units at 10 units with 40 degrees): on every side, the
  // 4 pixels beyond its edge are the ring's, and the picture beyond those is not.
  const glm::ivec2 c(32, 32);
  for (const glm::ivec2 dir :
       {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
    int ring = 0;
    int edge = 0;
    for (int d = 0; d < 30 && edge == 0; ++d) {
      if (!Near(Pixel(c.x + dir.x * d, c.y + dir.y * d), kBlue, 0.1f)) {
        edge = d;
      }
    }
    for (int d = edge; d < edge + 8; ++d) {
      ring += Near(Pixel(c.x + dir.x * d, c.y + dir.y * d), kGreen, 0.1f) ? 1 : 0;
    }
    EXPECT_GE(ring, 3) << "direction " << dir.x << ", " << dir.y;
    EXPECT_LE(ring, 5) << "direction " << dir.x << ", " << dir.y;
  }
}

}  // namespace
}  // namespace gl_test
