#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scene/game_scene.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/stored_settings.hpp"
#include "game/cases/box_item_view.hpp"
#include "game/config/item_type_storage.hpp"
#include "game/config/settings.hpp"
#include "game/extras/extra_keys.hpp"
#include "game/levels/level_controller.hpp"
#include "game/ui/hint_panel.hpp"
#include "game_window.hpp"
#include "item_tiles.hpp"
#include "platform/gl/screenshot.hpp"
#include "uikit/canvas.hpp"

namespace sdl_test {
namespace {

// The board of level 6 as the player sees it, over the same item types as the scanner shows
// them when they are outlawed, at the scanner's scale: one picture, written to the build folder
// (board-and-scanner.png); docs/board-and-scanner.png is a copy of it.
class BoardSheetTest : public GameWindowTest {
 protected:
  static constexpr int kTile = 250;
  static constexpr int kLabel = 28;
  static constexpr int kTop = 2 * (kTile + kLabel) + 50;  // the tiles' area, from the bottom

  // Whether a square around the point shows the outlawed look's red.
  static bool ShowsDenyRed(glm::ivec2 at, int radius) {
    for (int y = -radius; y <= radius; ++y) {
      for (int x = -radius; x <= radius; ++x) {
        const glm::vec4 c = ReadPixel(at.x + x, at.y + y);
        if (c.r > 0.45f && c.r > c.b + 0.15f && c.r > c.g + 0.15f) {
          return true;
        }
      }
    }
    return false;
  }
};

TEST_F(BoardSheetTest, TheBoardShowsTheForbiddenItemsAsTheScannerDoes) {
  // Level 6, the first-swipe hand seen: the scene is loaded again to read them.
  engine::Prefs::SetInt("CurrentLevel", 5);
  engine::Prefs::SetInt(Game::ExtraKeys::kSwipeHintShown, 1);
  engine::Engine& e = session->GetEngine();
  e.LoadScene(content::kGameSceneName);
  // The scanner's screen shows once the level has started; the board has lowered by then.
  for (int frame = 0; frame < 90; ++frame) {
    Frame();
  }
  const engine::Camera* scanner = XRayCamera();
  ASSERT_NE(scanner, nullptr);
  const std::vector<int32_t> outlaws =
      Game::LevelController::Instance()->LevelData()->OutlawItems();
  ASSERT_GE(outlaws.size(), 2u);
  ASSERT_LE(outlaws.size(), 4u) << "the sheet has room for four items";

  // The scanner's scale, in pixels per scene unit at the focus.
  const float scannerFov = scanner->FieldOfView();
  const float scannerHeight = static_cast<float>(scanner->ScreenRectPixels(windowSize).w);
  const float height = 3.0f;
  const float unitsPerPixel =
      2.0f * height * std::tan(glm::radians(scannerFov) * 0.5f) / scannerHeight;
  const float tileFov = glm::degrees(2.0f * std::atan(kTile * unitsPerPixel * 0.5f / height));
  for (engine::Camera* camera : engine::Camera::AllCameras()) {
    if (camera != engine::Camera::Main()) {
      camera->SetEnabled(false);
    }
  }
  for (uikit::Canvas* canvas : uikit::Canvas::AllCanvases()) {
    canvas->SetEnabled(false);
  }
  const glm::vec2 sheet(windowSize);
  // The lower part of the window is the scanner's: its background, then a tile an item.
  auto& back = e.CreateGameObject("Sheet Camera");
  auto* backCamera = back.AddComponent<engine::Camera>();
  backCamera->SetCullingMask(0);
  backCamera->SetDepth(5.0f);
  backCamera->SetClearFlags(engine::CameraClear::SolidColor);
  backCamera->SetBackgroundColor({0.1f, 0.1f, 0.12f, 1.0f});
  backCamera->SetScreenRect({0.0f, 0.0f, 1.0f, static_cast<float>(kTop) / sheet.y});
  const auto& storage = Game::Settings::ItemTypeStorage();
  std::vector<glm::ivec4> tiles;
  for (size_t i = 0; i < outlaws.size(); ++i) {
    const engine::MeshRenderer* model =
        storage.ItemTypes[static_cast<size_t>(outlaws[i])].Templates.front()->MeshRenderer();
    const glm::vec3 at(100.0f + static_cast<float>(i) * 5.0f, 0.0f, 100.0f);
    AddItemModel(e, at, *model, storage.XRayDenyMaterial);
    const int column = static_cast<int>(i % 2);
    const int row = static_cast<int>(i / 2);
    const glm::ivec4 tile(20 + column * kTile, kTop - 40 - (row + 1) * (kTile + kLabel), kTile,
                          kTile);
    tiles.push_back(tile);
    AddTileCamera(e, at, height, tileFov, scanner->BackgroundColor(), tile, sheet, 6)
        .SetDepth(6.0f);
  }
  backend->SetOverlayWriter([&](gl::GlOverlay& overlay, glm::ivec2) {
    const glm::vec4 text(1.0f, 0.97f, 0.9f, 1.0f);
    overlay.AddRect({0.0f, sheet.y - 44.0f}, {sheet.x, sheet.y}, {0.1f, 0.1f, 0.12f, 1.0f});
    overlay.AddText("Level 6: the board", {sheet.x * 0.5f, sheet.y - 34.0f}, 22.0f, text,
                    gl::TextAlign::Center);
    overlay.AddText("The same items in the scanner", {sheet.x * 0.5f, kTop - 32.0f}, 22.0f, text,
                    gl::TextAlign::Center);
    for (size_t i = 0; i < tiles.size(); ++i) {
      const glm::ivec4& t = tiles[i];
      overlay.AddText(storage.ItemTypes[static_cast<size_t>(outlaws[i])].Name,
                      {t.x + kTile * 0.5f, t.y + kTile + 2.0f}, 18.0f, text, gl::TextAlign::Center);
    }
  });
  Frame();
  Frame();
  std::string error;
  ASSERT_TRUE(gl::WriteScreenshot("board-and-scanner.png", windowSize, error)) << error;

  // Each picture on the board and each tile shows its item in the outlawed look's red.
  const auto panels = Extensions::FindObjectsOfTypeAll<Game::HintPanel>();
  ASSERT_EQ(panels.size(), 1u);
  for (size_t i = 0; i < outlaws.size(); ++i) {
    const std::string name = storage.ItemTypes[static_cast<size_t>(outlaws[i])].Name;
    const engine::MeshRenderer* slot = panels.front()->Hints()[i].Get();
    ASSERT_TRUE(slot != nullptr && slot->Enabled()) << name;
    EXPECT_TRUE(ShowsDenyRed(OnScreen(slot->WorldBounds().Center()), 12))
        << name << " on the board";
    const glm::ivec4& t = tiles[i];
    EXPECT_TRUE(ShowsDenyRed({t.x + t.z / 2, t.y + t.w / 2}, 30)) << name << " in the scanner";
  }
}

}  // namespace
}  // namespace sdl_test
