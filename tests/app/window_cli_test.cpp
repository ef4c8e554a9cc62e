#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int exitCode;
  std::string err;
};

// Runs the game binary under an environment prefix; returns its exit code and standard error.
// The OpenGL driver's memory at exit is no leak of ours, so the leak checker is off here.
RunResult RunGame(const std::string& environment, const std::string& args) {
  const std::string command = "env " + environment + " ASAN_OPTIONS=detect_leaks=0 " +
                              std::string(BELTSCAN_BINARY) + " " + args + " 2>&1 >/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string err;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    err.append(buffer.data(), n);
  }
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, err};
}

class WindowCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             (std::string("beltscan-window-cli-") + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

// The PNG header holds the picture's size right after its signature and the chunk's name.
std::pair<uint32_t, uint32_t> PngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  auto big = [&](int at) {
    return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) |
           (uint32_t{head[at + 2]} << 8) | uint32_t{head[at + 3]};
  };
  return {big(16), big(20)};
}

TEST_F(WindowCliTest, ScreenshotWritesTheLastFrameAtTheWindowSize) {
  const fs::path picture = folder / "shot.png";
  const RunResult run =
      RunGame("SDL_VIDEODRIVER=offscreen",
              "--window 270x480 --frames 3 --seed 1 --quiet --data-dir " +
                  (folder / "data").string() + " --screenshot " + picture.string());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(fs::exists(picture));
  EXPECT_EQ(PngSize(picture), (std::pair<uint32_t, uint32_t>{270, 480}));
}

TEST_F(WindowCliTest, WithoutADisplayItSaysSoAndPointsAtHeadless) {
  const RunResult run = RunGame("-u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY",
                                "--frames 3 --data-dir " + (folder / "data").string());
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
  // Nothing was played, so nothing was stored.
  EXPECT_FALSE(fs::exists(folder / "data" / "prefs.json"));
}

TEST_F(WindowCliTest, ScreenshotCannotBeAskedOfAHeadlessRun) {
  const RunResult run = RunGame("", "--headless --screenshot " + (folder / "x.png").string());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("--screenshot"), std::string::npos) << run.err;
}

}  // namespace
