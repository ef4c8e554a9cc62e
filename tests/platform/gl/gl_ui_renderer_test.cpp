#include <gtest/gtest.h>

#include "engine/render/texture.hpp"
#include "platform/sdl/offscreen_window.hpp"
#include "uikit/canvas.hpp"
#include "uikit/canvas_group.hpp"
#include "uikit/label.hpp"
#include "uikit/picture.hpp"
#include "uikit/rect_transform.hpp"
#include "uikit/world_label.hpp"

namespace sdl_test {
namespace {

// The UI drawn over the scene in a 64 × 64 window: the canvas is 1080 units wide there, so
// 16.875 units make a pixel.
class GlUiRendererTest : public OffscreenWindowTest {
 protected:
  engine::GameObject& Canvas() {
    auto& object = engine->CreateGameObject("Canvas");
    object.AddComponent<uikit::RectTransform>();
    object.AddComponent<uikit::Canvas>();
    return object;
  }
  uikit::Picture& PictureAt(engine::GameObject& canvas, glm::vec2 anchorMin, glm::vec2 anchorMax,
                            const glm::vec4& color) {
    auto& object = engine->CreateGameObject("picture", &canvas.GetTransform());
    auto* rect = object.AddComponent<uikit::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetOffsetMin(glm::vec2(0.0f));
    rect->SetOffsetMax(glm::vec2(0.0f));
    auto* picture = object.AddComponent<uikit::Picture>();
    picture->SetColor(color);
    return *picture;
  }
};

TEST_F(GlUiRendererTest, PicturesDrawOverTheSceneInTheirRectanglesAndOpacity) {
  AddCamera();
  engine::GameObject& canvas = Canvas();
  // Left half red; right half a texture, green at its bottom row and blue at its top row.
  PictureAt(canvas, {0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
  auto texture = std::make_shared<engine::Texture>("two", 1, 2);
  texture->SetPixel(0, 0, {0.0f, 1.0f, 0.0f, 1.0f});
  texture->SetPixel(0, 1, {0.0f, 0.0f, 1.0f, 1.0f});
  texture->SetFilter(engine::TextureFilter::Point);
  PictureAt(canvas, {0.5f, 0.0f}, {1.0f, 1.0f}, glm::vec4(1.0f)).SetTexture(texture);
  Frame();
  EXPECT_TRUE(Near(Pixel(10, 32), {1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_TRUE(Near(Pixel(50, 8), {0.0f, 1.0f, 0.0f, 1.0f}));
  EXPECT_TRUE(Near(Pixel(50, 56), {0.0f, 0.0f, 1.0f, 1.0f}));
  // A canvas group at half opacity blends the red over the black background.
  canvas.AddComponent<uikit::CanvasGroup>()->SetAlpha(0.5f);
  Frame();
  EXPECT_TRUE(Near(Pixel(10, 32), {0.5f, 0.0f, 0.0f, 1.0f}, 0.05f));
}

TEST_F(GlUiRendererTest, LabelsAndWorldLabelsPutInkWhereTheyStand) {
  AddCamera().GetGameObject().SetTag("MainCamera");
  engine::GameObject& canvas = Canvas();
  auto& text = engine->CreateGameObject("text", &canvas.GetTransform());
  text.AddComponent<uikit::RectTransform>()->Stretch();
  auto* label = text.AddComponent<uikit::Label>();
  label->SetFontSize(600.0f);
  label->SetText("\xE2\x96\xA0");  // not in the font: drawn as '?', still ink
  label->SetAlignment(uikit::HorizontalAlign::Left, uikit::VerticalAlign::Top);
  Frame();
  auto inkIn = [&](int x0, int y0, int x1, int y1) {
    int ink = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        ink += Pixel(x, y).r > 0.5f ? 1 : 0;
      }
    }
    return ink;
  };
  EXPECT_GT(inkIn(0, 32, 32, 64), 20);  // top left
  EXPECT_EQ(inkIn(32, 0, 64, 32), 0);   // bottom right stays clear
  text.SetActive(false);

  // A world-space label at the point the camera looks at, in its material's colour.
  auto& floating = engine->CreateGameObject("floating");
  floating.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
  auto* world = floating.AddComponent<uikit::WorldLabel>();
  world->SetFontSize(3.0f);
  world->SetText("##");
  auto material = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);
  material->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
  world->SetSharedMaterial(material);
  Frame();
  int green = 0;
  for (int y = 16; y < 48; ++y) {
    for (int x = 16; x < 48; ++x) {
      green += Pixel(x, y).g > 0.5f && Pixel(x, y).r < 0.3f ? 1 : 0;
    }
  }
  EXPECT_GT(green, 20);
  world->SetAlpha(0.0f);
  Frame();
  EXPECT_EQ(inkIn(0, 0, 64, 64), 0);
}

}  // namespace
}  // namespace sdl_test
