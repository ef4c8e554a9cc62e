#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/lib/game_session.hpp"
#include "app/lib/ui_controls.hpp"
#include "engine/input.hpp"
#include "engine/render/camera.hpp"
#include "game/conveyor/case_data.hpp"
#include "game/match/match_manager.hpp"
#include "offscreen_window.hpp"

namespace sdl_test {

namespace fs = std::filesystem;

// The shipped game drawn at the phone's default size, as a player at the window sees it.
class GameWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { PinOpenGlDriver(); }

  // The window's size; tests of other sizes set it before SetUp.
  glm::ivec2 windowSize{540, 960};

  void SetUp() override {
    data = fs::temp_directory_path() / ("beltscan-window-" + std::to_string(getpid()));
    fs::remove_all(data);
    options.seed = 1;
    options.dataDir = data;
    options.assetsDir = BELTSCAN_ASSETS;
    options.quiet = true;
    session = std::make_unique<app::GameSession>(options, out);
    sdl::WindowOptions windowOptions;
    windowOptions.width = windowSize.x;
    windowOptions.height = windowSize.y;
    windowOptions.visible = false;
    std::string error;
    window = sdl::SdlWindow::Create(windowOptions, error);
    ASSERT_NE(window, nullptr) << error;
    ASSERT_EQ(window->DrawableSize(), windowSize);
    backend = std::make_unique<sdl::WindowBackend>(
        session->GetEngine(), *window, fs::path(BELTSCAN_ASSETS) / "fonts" / "DejaVuSans.ttf");
  }

  void TearDown() override {
    backend.reset();
    session.reset();
    window.reset();
    fs::remove_all(data);
  }

  // The player presses the start control as soon as it takes presses. A tap before the first
  // frame can miss it, as the menu's column is laid out in that frame; a menu that still takes
  // presses half a second later is tapped once more.
  void Frame() {
    session->BeforeFrame();
    const bool again = tappedAt >= 0 && frames == tappedAt + 30;
    if (!started || again) {
      if (const auto point = app::StartControl()) {
        session->GetEngine().GetInput().PressPointer(*point);
        session->GetEngine().GetInput().ReleasePointer(*point);
        tappedAt = started ? -1 : frames;
        started = true;
      }
    }
    ++frames;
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
    const glm::ivec4 rect = xRay->ScreenRectPixels(
        {engine::Input::State().ScreenWidth(), engine::Input::State().ScreenHeight()});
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
  bool started = false;
  int frames = 0;
  int tappedAt = -1;
  std::unique_ptr<app::GameSession> session;
  std::unique_ptr<sdl::SdlWindow> window;
  std::unique_ptr<sdl::WindowBackend> backend;
};

}  // namespace sdl_test
