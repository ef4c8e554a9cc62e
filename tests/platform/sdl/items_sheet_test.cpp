#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.hpp"
#include "game/cases/box_item_view.hpp"
#include "game/config/item_type_storage.hpp"
#include "game/config/settings.hpp"
#include "game_window.hpp"
#include "item_tiles.hpp"
#include "platform/gl/screenshot.hpp"
#include "uikit/canvas.hpp"

namespace sdl_test {
namespace {

// Every item type as the scanner shows it, at the scanner's scale in a 540 x 960 window, in its
// permitted and its outlawed look: one labelled tile each. The sheet is written to the build
// folder (items-xray.png); docs/items-xray.png is a copy of it.
class ItemsSheetTest : public GameWindowTest {
 protected:
  static constexpr int kTypes = 19;
  static constexpr int kColumns = 6;  // three item types a row, each permitted then outlawed
  static constexpr int kRows = (2 * kTypes + kColumns - 1) / kColumns;
  static constexpr int kTile = 220;
  static constexpr int kLabel = 28;
  ItemsSheetTest() { windowSize = {kColumns * kTile, kRows * (kTile + kLabel)}; }
};

TEST_F(ItemsSheetTest, EveryItemTypeShowsInBothLooksAtTheScannersScale) {
  // The scanner's screen shows once the level has started.
  for (int frame = 0; frame < 30 && XRayCamera() == nullptr; ++frame) {
    Frame();
  }
  const auto& storage = Game::Settings::ItemTypeStorage();
  ASSERT_EQ(storage.ItemTypes.size(), static_cast<size_t>(kTypes));
  // The scanner's scale at 540 x 960, in pixels per scene unit at the focus.
  const engine::Camera* scanner = XRayCamera();
  ASSERT_NE(scanner, nullptr);
  const float scannerFov = scanner->FieldOfView();
  const float scannerHeight = static_cast<float>(scanner->ScreenRectPixels({540, 960}).w);
  for (engine::Camera* camera : engine::Camera::AllCameras()) {
    camera->SetEnabled(false);
  }
  // The sheet shows the items alone, without the level's screens over them.
  const std::vector<uikit::Canvas*> canvases = uikit::Canvas::AllCanvases();
  for (uikit::Canvas* canvas : canvases) {
    canvas->SetEnabled(false);
  }
  engine::Engine& e = session->GetEngine();
  const float height = 3.0f;
  // The same pixels per unit as the scanner: a tile of kTile pixels shows this much.
  const float unitsPerPixel =
      2.0f * height * std::tan(glm::radians(scannerFov) * 0.5f) / scannerHeight;
  const float tileFov = glm::degrees(2.0f * std::atan(kTile * unitsPerPixel * 0.5f / height));
  const glm::vec2 sheet(windowSize);
  std::vector<glm::ivec4> tiles;
  for (size_t type = 0; type < storage.ItemTypes.size(); ++type) {
    ASSERT_FALSE(storage.ItemTypes[type].Templates.empty());
    const engine::MeshRenderer* model = storage.ItemTypes[type].Templates.front()->MeshRenderer();
    for (int look = 0; look < 2; ++look) {
      const int index = static_cast<int>(type) * 2 + look;
      const glm::vec3 at(100.0f + static_cast<float>(index) * 5.0f, 0.0f, 100.0f);
      AddItemModel(e, at, *model, look == 0 ? storage.XRayMaterial : storage.XRayDenyMaterial);
      const int column = index % kColumns;
      const int row = index / kColumns;
      const glm::ivec4 tile(column * kTile, windowSize.y - (row + 1) * (kTile + kLabel), kTile,
                            kTile);
      tiles.push_back(tile);
      AddTileCamera(e, at, height, tileFov, scanner->BackgroundColor(), tile, sheet, 4);
    }
  }
  backend->SetOverlayWriter([&](gl::GlOverlay& overlay, glm::ivec2) {
    // The last row's spare tiles are blank rather than the hall behind them.
    const int used = static_cast<int>(tiles.size());
    if (used % kColumns != 0) {
      const float top = static_cast<float>(windowSize.y - kRows * (kTile + kLabel));
      overlay.AddRect({static_cast<float>((used % kColumns) * kTile), top},
                      {static_cast<float>(windowSize.x), top + kTile + kLabel},
                      glm::vec4(0.1f, 0.1f, 0.12f, 1.0f));
    }
    for (size_t i = 0; i < tiles.size(); ++i) {
      const glm::ivec4& t = tiles[i];
      overlay.AddRect({static_cast<float>(t.x), static_cast<float>(t.y + kTile - 4)},
                      {static_cast<float>(t.x + kTile), static_cast<float>(t.y + kTile + kLabel)},
                      glm::vec4(0.1f, 0.1f, 0.12f, 1.0f));
      overlay.AddRect({static_cast<float>(t.x + kTile - 4), static_cast<float>(t.y)},
                      {static_cast<float>(t.x + kTile), static_cast<float>(t.y + kTile)},
                      glm::vec4(0.1f, 0.1f, 0.12f, 1.0f));
      const std::string label = storage.ItemTypes[i / 2].Name + ((i % 2) == 0 ? "" : " (outlawed)");
      overlay.AddText(label, {t.x + kTile * 0.5f, t.y + kTile + 7.0f}, 18.0f,
                      glm::vec4(1.0f, 0.97f, 0.9f, 1.0f), gl::TextAlign::Center);
    }
  });
  Frame();
  Frame();
  std::string error;
  ASSERT_TRUE(gl::WriteScreenshot("items-xray.png", windowSize, error)) << error;
  // Each tile shows its item: blue for permitted, red for outlawed, at least 60 pixels long.
  std::vector<std::vector<bool>> outlines;  // the permitted look's pixels, one list a type
  for (size_t i = 0; i < tiles.size(); ++i) {
    const glm::ivec4& t = tiles[i];
    int minX = t.z, maxX = -1, minY = t.w, maxY = -1;
    if ((i % 2) == 0) {
      outlines.emplace_back();
    }
    for (int y = 0; y < t.w - 4; y += 1) {
      for (int x = 0; x < t.z - 4; x += 1) {
        const glm::vec4 c = ReadPixel(t.x + x, t.y + y);
        const bool lit =
            (i % 2) == 0 ? c.b > 0.45f && c.b > c.r + 0.2f : c.r > 0.45f && c.r > c.b + 0.15f;
        if ((i % 2) == 0) {
          outlines.back().push_back(lit);
        }
        if (lit) {
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
          minY = std::min(minY, y);
          maxY = std::max(maxY, y);
        }
      }
    }
    const int longest = std::max(maxX - minX, maxY - minY) + 1;
    EXPECT_GE(longest, 60) << storage.ItemTypes[i / 2].Name << " look " << (i % 2);
  }
  // No two types show the same outline: laid over each other, centred as the scanner centres
  // them, they share less than kSameOutline of the pixels either covers.
  constexpr float kSameOutline = 0.75f;
  for (size_t a = 0; a < outlines.size(); ++a) {
    for (size_t b = a + 1; b < outlines.size(); ++b) {
      int both = 0;
      int either = 0;
      for (size_t p = 0; p < outlines[a].size(); ++p) {
        both += outlines[a][p] && outlines[b][p] ? 1 : 0;
        either += outlines[a][p] || outlines[b][p] ? 1 : 0;
      }
      const float shared = static_cast<float>(both) / static_cast<float>(std::max(either, 1));
      EXPECT_LT(shared, kSameOutline) << storage.ItemTypes[a].Name << " and "
                                      << storage.ItemTypes[b].Name << " share " << shared;
    }
  }
}

}  // namespace
}  // namespace sdl_test
