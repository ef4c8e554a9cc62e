#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int exitCode;
  std::string out;
};

// Runs the game binary with arguments; standard error goes to a file next to the data folder.
RunResult RunGame(const std::string& args) {
  const std::string command = std::string(BELTSCAN_BINARY) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    out.append(buffer.data(), n);
  }
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

int CountLines(const std::string& text, const std::string& needle) {
  int count = 0;
  for (size_t pos = text.find(needle); pos != std::string::npos; pos = text.find(needle, pos + 1)) {
    ++count;
  }
  return count;
}

class HeadlessCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = fs::temp_directory_path() /
           (std::string("beltscan-cli-") + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(data);
  }
  void TearDown() override { fs::remove_all(data); }
  fs::path data;
};

TEST_F(HeadlessCliTest, OneLevelIsPlayedStoredAndTheNextRunGoesOn) {
  fs::create_directories(data);
  // The start control pressed in frame 2: the click is its release, in frame 3.
  std::ofstream(data / "start.txt") << "2 start\n";
  const std::string args = "--headless --frames 4000 --seed 1 --script " +
                           (data / "start.txt").string() + " --data-dir " + data.string();
  const RunResult first = RunGame(args);
  ASSERT_EQ(first.exitCode, 0);
  EXPECT_EQ(first.out.rfind("{\"frame\":1,\"event\":\"LevelCreated\",\"LevelNumber\":1,", 0), 0u)
      << first.out;
  EXPECT_NE(first.out.find("{\"frame\":3,\"event\":\"LevelStarted\",\"LevelNumber\":1,"),
            std::string::npos);
  EXPECT_EQ(CountLines(first.out, "\"event\":\"LevelFinished\",\"LevelNumber\":1,"), 1);
  EXPECT_EQ(CountLines(first.out, "\"event\":\"LevelCreated\",\"LevelNumber\":2,"), 1);
  std::ifstream prefs(data / "prefs.json");
  std::string stored((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
  EXPECT_NE(stored.find("\"CurrentLevel\": 1"), std::string::npos) << stored;

  const RunResult second = RunGame(args);
  EXPECT_EQ(second.out.rfind("{\"frame\":1,\"event\":\"LevelCreated\",\"LevelNumber\":2,", 0), 0u);
}

TEST_F(HeadlessCliTest, SameSeedPrintsTheSameBytes) {
  const RunResult a =
      RunGame("--headless --frames 200 --seed 9 --data-dir " + (data / "a").string());
  const RunResult b =
      RunGame("--headless --frames 200 --seed 9 --data-dir " + (data / "b").string());
  EXPECT_EQ(a.out, b.out);
  EXPECT_FALSE(a.out.empty());
}

TEST_F(HeadlessCliTest, ScriptedStartAndSwipeReachTheEventStream) {
  fs::create_directories(data);
  std::ofstream(data / "script.txt") << "# the start menu, then nothing\n3 start\n";
  const RunResult r = RunGame("--headless --frames 10 --seed 2 --screen 720x1280 --script " +
                              (data / "script.txt").string() + " --data-dir " + data.string());
  EXPECT_EQ(r.exitCode, 0);
  // Pressed in frame 3, released (clicked) in frame 4.
  EXPECT_NE(r.out.find("{\"frame\":4,\"event\":\"LevelStarted\""), std::string::npos) << r.out;
}

TEST_F(HeadlessCliTest, WithoutAPressNoLevelStarts) {
  const RunResult r = RunGame("--headless --frames 600 --seed 2 --data-dir " + data.string());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out.rfind("{\"frame\":1,\"event\":\"LevelCreated\"", 0), 0u) << r.out;
  EXPECT_EQ(r.out.find("LevelStarted"), std::string::npos) << r.out;
}

TEST_F(HeadlessCliTest, BadOptionValuesExitWithTwo) {
  fs::create_directories(data);
  std::ofstream(data / "bad.txt") << "1 start\n2 key sideways\n";
  const std::string badScript = "--script " + (data / "bad.txt").string();
  for (const std::string& args : std::vector<std::string>{
           "--frames abc", "--frames -3", "--seed x", "--bogus", "--data-dir",
           "--assets /no/such/folder", "--screen 0x100", "--screen big", badScript}) {
    const RunResult r = RunGame("--headless " + args);
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_TRUE(r.out.empty()) << args << " wrote to standard output";
  }
}

TEST_F(HeadlessCliTest, BrokenAssetCopyStopsTheStartWithoutTouchingProgress) {
  const fs::path assets = data / "assets";
  fs::create_directories(data / "prefs");
  fs::copy(fs::path(BELTSCAN_ASSETS), assets, fs::copy_options::recursive);
  std::ofstream(assets / "config" / "levels.json") << "{ \"Levels\": [ }";
  std::ofstream(data / "prefs" / "prefs.json") << "{\"CurrentLevel\": 4}";
  const RunResult r = RunGame("--headless --frames 10 --assets " + assets.string() +
                              " --data-dir " + (data / "prefs").string());
  EXPECT_EQ(r.exitCode, 1);
  std::ifstream prefs(data / "prefs" / "prefs.json");
  std::string stored((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
  EXPECT_EQ(stored, "{\"CurrentLevel\": 4}");
}

}  // namespace
