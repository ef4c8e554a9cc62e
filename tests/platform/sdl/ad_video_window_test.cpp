/*
 * Puts a rewarded video over the running game in a hidden window and judges the picture by reading
 * single pixels back. SetUp builds the session, the fake network state, the window and the backend
 * in that order, and Frame steps the session and draws. The test first runs frames until the
 * connection flag turns true, then asks for the video and samples the drawn result.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "app/lib/game_session.hpp"
#include "game/services/ads/ad_reward_controller.hpp"
#include "offscreen_window.hpp"
#include "platform/gl/screenshot.hpp"
#include "plugins/network/fake_network_state.hpp"

namespace sdl_test {
namespace {

namespace fs = std::filesystem;

// The shipped game in a 540 × 960 window with a rewarded video put up over it.
class AdVideoWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { PinOpenGlDriver(); }

  void SetUp() override {
    // These flags are static and outlive a fixture, so a value left true would end the test's wait
    // before its first frame.
    AdRewardController::InternetConnection = false;
    AdRewardController::RewardAvailable = false;
    data = fs::temp_directory_path() / ("beltscan-ad-window-" + std::to_string(getpid()));
    fs::remove_all(data);
    options.seed = 1;
    options.dataDir = data;
    options.assetsDir = BELTSCAN_ASSETS;
    options.quiet = true;
    session = std::make_unique<app::GameSession>(options, out);
    // After the session's own plugins, so this one is seen and goes first.
    network = std::make_unique<plugins::ScopedPlugin<plugins::FakeNetworkState>>();
    sdl::WindowOptions windowOptions;
    windowOptions.visible = false;
    std::string error;
    window = sdl::SdlWindow::Create(windowOptions, error);
    // A failure here leaves backend null and skips the test body, but TearDown still runs;
    // resetting a null pointer does nothing.
    ASSERT_NE(window, nullptr) << error;
    backend = std::make_unique<sdl::WindowBackend>(
        session->GetEngine(), *window, fs::path(BELTSCAN_ASSETS) / "fonts" / "DejaVuSans.ttf");
  }

  void TearDown() override {
    // The backend was built on the session's engine and the window, so it goes before both.
    backend.reset();
    network.reset();
    session.reset();
    window.reset();
    fs::remove_all(data);
    AdRewardController::InternetConnection = false;
    AdRewardController::RewardAvailable = false;
  }

  void Frame() {
    session->BeforeFrame();
    ASSERT_TRUE(backend->RunFrame(1.0f / 60.0f));
  }

  fs::path data;
  app::Options options;
  std::ostringstream out;
  std::unique_ptr<app::GameSession> session;
  std::unique_ptr<plugins::ScopedPlugin<plugins::FakeNetworkState>> network;
  std::unique_ptr<sdl::SdlWindow> window;
  std::unique_ptr<sdl::WindowBackend> backend;
};

TEST_F(AdVideoWindowTest, TheVideoCoversTheGameWithACloseControlAtTheTopRight) {
  // The watch looks every 1.5 s of real time.
  for (int frame = 0; frame < 200 && !AdRewardController::InternetConnection; ++frame) {
    // At 1/60 s a frame, 200 frames make about 3.3 s, room for two looks.
    Frame();
  }
  ASSERT_TRUE(AdRewardController::InternetConnection);
  ASSERT_TRUE(AdRewardController::Instance()->ShowRewardAd(ListRewardAds::FinishWindow));
  for (int frame = 0; frame < 80; ++frame) {
    Frame();
  }
  // Screenshots for the documentation, when asked for.
  if (const char* folder = std::getenv("BELTSCAN_SCREENSHOT_DIR")) {
    std::string error;
    // EXPECT rather than ASSERT, so a failed write still lets the pixel checks run.
    EXPECT_TRUE(gl::WriteScreenshot(fs::path(folder) / "screenshot-rewarded-video.png",
                                    window->DrawableSize(), error))
        << error;
  }
  const glm::vec4 backdrop = ReadPixel(270, 120);
  EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 0.3f);
  const glm::vec4 film = ReadPixel(90, 600);
  EXPECT_GT(film.b, film.r + 0.1f);
  // Rows count from the bottom: 934 of 960 lies 26 pixels below the top edge.
  const glm::vec4 close = ReadPixel(446, 934);
  EXPECT_NEAR(close.r, 0.3f, 0.05f);
  EXPECT_NEAR(close.b, 0.34f, 0.05f);
  // The countdown's white letters, somewhere on its line.
  bool white = false;
  for (int x = 100; x < 440 && !white; ++x) {
    const glm::vec4 c = ReadPixel(x, 288);
    white = c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
  }
  EXPECT_TRUE(white);
}

}  // namespace
}  // namespace sdl_test
