#include <unistd.h>

#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "app/lib/game_session.hpp"
#include "app/lib/ui_controls.hpp"
#include "engine/render/camera.hpp"
#include "game/cases/box_item_view.hpp"
#include "game/cases/box_view.hpp"
#include "game/conveyor/case_data.hpp"
#include "game/match/match_manager.hpp"
#include "offscreen_window.hpp"

namespace sdl_test {
namespace {

namespace fs = std::filesystem;

// The shipped game drawn at the phone's default size, as a player at the window sees it.
class GameWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { PinOpenGlDriver(); }

  void SetUp() override {
    data = fs::temp_directory_path() / ("beltscan-window-" + std::to_string(getpid()));
    fs::remove_all(data);
    options.seed = 1;
    options.dataDir = data;
    options.assetsDir = BELTSCAN_ASSETS;
    options.quiet = true;
    session = std::make_unique<app::GameSession>(options, out);
    sdl::WindowOptions windowOptions;
    windowOptions.visible = false;
    std::string error;
    window = sdl::SdlWindow::Create(windowOptions, error);
    ASSERT_NE(window, nullptr) << error;
    ASSERT_EQ(window->DrawableSize(), glm::ivec2(540, 960));
    backend = std::make_unique<sdl::WindowBackend>(
        session->GetEngine(), *window, fs::path(BELTSCAN_ASSETS) / "fonts" / "DejaVuSans.ttf");
  }

  void TearDown() override {
    backend.reset();
    session.reset();
    window.reset();
    fs::remove_all(data);
  }

  // The player presses the start control as soon as it takes presses.
  void Frame() {
    session->BeforeFrame();
    if (!started) {
      if (const auto point = app::StartControl()) {
        session->GetEngine().GetInput().PressPointer(*point);
        session->GetEngine().GetInput().ReleasePointer(*point);
        started = true;
      }
    }
    ASSERT_TRUE(backend->RunFrame(1.0f / 60.0f));
  }

  // Plays until a case stands in the scanner waiting for the player; that case, or nullptr.
  Game::CaseData* RunUntilCaseWaits(int maxFrames) {
    Game::CaseData* waiting = nullptr;
    bool subscribed = false;
    for (int frame = 0; frame < maxFrames && waiting == nullptr; ++frame) {
      Frame();
      auto* hub = engine::FindObjectOfType<Game::MatchManager>();
      if (!subscribed && hub != nullptr) {
        hub->AwaitPlayerDecision.Add(engine::Delegate<Game::CaseData&>::FromCallable(
            [&waiting](Game::CaseData& data) { waiting = &data; }));
        subscribed = true;
      }
    }
    return waiting;
  }

  // Where the main camera shows a point, in pixels from the bottom left.
  static glm::ivec2 OnScreen(const glm::vec3& world) {
    const engine::Camera* main = engine::Camera::Main();
    return glm::ivec2(glm::round(glm::vec2(main->WorldToScreenPoint(world))));
  }

  static const engine::Camera* XRayCamera() {
    for (const engine::Camera* camera : engine::Camera::AllCameras()) {
      if (camera != engine::Camera::Main()) {
        return camera;
      }
    }
    return nullptr;
  }

  // Where the scanner's screen shows a point, in pixels of the window from the bottom left.
  static glm::ivec2 OnScanner(const glm::vec3& world) {
    const engine::Camera* xRay = XRayCamera();
    const glm::ivec4 rect = xRay->ScreenRectPixels({540, 960});
    return glm::ivec2(rect.x, rect.y) +
           glm::ivec2(glm::round(glm::vec2(xRay->WorldToScreenPoint(world))));
  }

  // Sum of the colours of a square of pixels around a point.
  static glm::vec3 Patch(glm::ivec2 center, int radius) {
    glm::vec3 sum(0.0f);
    for (int y = -radius; y <= radius; ++y) {
      for (int x = -radius; x <= radius; ++x) {
        sum += glm::vec3(ReadPixel(center.x + x, center.y + y));
      }
    }
    return sum;
  }

  fs::path data;
  app::Options options;
  std::ostringstream out;
  std::unique_ptr<app::GameSession> session;
  bool started = false;
  std::unique_ptr<sdl::SdlWindow> window;
  std::unique_ptr<sdl::WindowBackend> backend;
};

TEST_F(GameWindowTest, CaseInTheScannerShowsInXRayBlueWithItsOutlawedItemInTheDenyColour) {
  Game::CaseData* waiting = RunUntilCaseWaits(1200);
  ASSERT_NE(waiting, nullptr);
  // Seed 1 sends a case with an outlawed item first.
  ASSERT_EQ(waiting->BoxType(), Game::LevelItemType::Outlaw);
  Frame();

  // The X-ray twin: see-through blue over the scanner's dark screen.
  const glm::ivec2 twin = OnScanner(waiting->XRayBoxView()->MeshRenderer()->WorldBounds().Center());
  const glm::vec3 blue = Patch(twin, 3) / 49.0f;
  EXPECT_GT(blue.b, 0.35f);
  EXPECT_GT(blue.b, blue.r + 0.2f);

  int outlawed = 0;
  for (const Game::BoxItemData& item : waiting->Items()) {
    if (item.levelItemType() != Game::LevelItemType::Outlaw) {
      continue;
    }
    ++outlawed;
    const glm::ivec2 at = OnScanner(item.BoxItemView()->MeshRenderer()->WorldBounds().Center());
    // Thin items cover a few pixels only: one reddish pixel near the centre is enough.
    bool deny = false;
    for (int y = -2; y <= 2 && !deny; ++y) {
      for (int x = -2; x <= 2 && !deny; ++x) {
        const glm::vec4 c = ReadPixel(at.x + x, at.y + y);
        deny = c.r > 0.45f && c.r > c.b + 0.15f && c.r > c.g + 0.15f;
      }
    }
    EXPECT_TRUE(deny) << "no deny colour at " << at.x << ", " << at.y;
  }
  EXPECT_GT(outlawed, 0);
}

TEST_F(GameWindowTest, BeltMovesBetweenFrames) {
  ASSERT_NE(RunUntilCaseWaits(1200), nullptr);
  // On the deny line's first run, where no case has gone yet.
  const glm::ivec2 belt = OnScreen({2.2f, 0.0f, 0.6f});
  ASSERT_GT(belt.x, 4);
  ASSERT_LT(belt.x, 536);
  const glm::vec3 before = Patch(belt, 4);
  Frame();
  Frame();
  const glm::vec3 after = Patch(belt, 4);
  EXPECT_GT(glm::length(after - before), 0.5f);
}

TEST_F(GameWindowTest, ItemsAreHiddenOutsideTheScanner) {
  Game::CaseData* waiting = RunUntilCaseWaits(1200);
  ASSERT_NE(waiting, nullptr);
  ASSERT_FALSE(waiting->Items().empty());
  const engine::MeshRenderer* item = waiting->Items().front().BoxItemView()->MeshRenderer();
  const engine::Camera* main = engine::Camera::Main();
  // The main camera does not draw the items; only the scanner's camera does, in its rectangle.
  EXPECT_FALSE(item->IsVisibleTo(*main));
  const engine::Camera* xRay = XRayCamera();
  ASSERT_NE(xRay, nullptr);
  EXPECT_TRUE(item->IsVisibleTo(*xRay));
  const glm::vec4 rect = xRay->ScreenRect();
  EXPECT_GT(rect.z, 0.1f);
  EXPECT_LT(rect.z, 0.9f);
  EXPECT_LT(rect.w, 0.9f);
}

}  // namespace
}  // namespace sdl_test
