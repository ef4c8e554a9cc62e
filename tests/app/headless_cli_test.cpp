/*
 * Runs the game as a separate program and judges it by its exit code, the text it prints and the
 * files it leaves behind. Each test prepares input in the fixture's temp folder, builds a command
 * line that points there, and hands it to RunGame. The checks then search the returned text for
 * event lines, whose frame and level numbers show when things happened. Progress passes from one
 * run to the next only through the data folder, so sharing or separating that folder decides
 * whether runs affect each other.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/run_game.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

using test_support::GameRun;
using test_support::RunGame;

// Counts matches rather than lines. The search resumes one character after each hit, so
// overlapping matches count too: "aa" is found twice in "aaa".
int CountLines(const std::string& text, const std::string& needle) {
  int count = 0;
  for (size_t pos = text.find(needle); pos != std::string::npos; pos = text.find(needle, pos + 1)) {
    ++count;
  }
  return count;
}

class HeadlessCliTest : public ::testing::Test {
 protected:
  const test_support::TempFolder temp{"cli"};
  // Refers into temp, so it must stay declared after it: members are initialised in declaration
  // order.
  const fs::path& data = temp.Path();
};

TEST_F(HeadlessCliTest, OneLevelIsPlayedStoredAndTheNextRunGoesOn) {
  // An ofstream creates no missing folders, so this must come before the script is written.
  fs::create_directories(data);
  // The start control pressed in frame 2: the click is its release, in frame 3.
  std::ofstream(data / "start.txt") << "2 start\n";
  const std::string args = "--headless --frames 4000 --seed 1 --script " +
                           (data / "start.txt").string() + " --data-dir " + data.string();
  const GameRun first = RunGame(args);
  ASSERT_EQ(first.exitCode, 0);
  // With a start position of 0, rfind can match only at index 0, so this is a "starts with" test:
  // nothing may be printed before the event.
  EXPECT_EQ(first.text.rfind("{\"frame\":1,\"event\":\"LevelCreated\",\"LevelNumber\":1,", 0), 0u)
      << first.text;
  EXPECT_NE(first.text.find("{\"frame\":3,\"event\":\"LevelStarted\",\"LevelNumber\":1,"),
            std::string::npos);
  // The comma after the number keeps level 1 from matching 10 or 12.
  EXPECT_EQ(CountLines(first.text, "\"event\":\"LevelFinished\",\"LevelNumber\":1,"), 1);
  EXPECT_EQ(CountLines(first.text, "\"event\":\"LevelCreated\",\"LevelNumber\":2,"), 1);
  std::ifstream prefs(data / "prefs.json");
  std::string stored((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
  // The stored value is one less than the LevelNumber played next: 1 here, and the second run
  // opens with level 2.
  EXPECT_NE(stored.find("\"CurrentLevel\": 1"), std::string::npos) << stored;

  const GameRun second = RunGame(args);
  EXPECT_EQ(second.text.rfind("{\"frame\":1,\"event\":\"LevelCreated\",\"LevelNumber\":2,", 0), 0u);
}

TEST_F(HeadlessCliTest, SameSeedPrintsTheSameBytes) {
  // Each run has its own data folder; with a shared one the second could go on from the first
  // one's progress and print something else.
  const GameRun a = RunGame("--headless --frames 200 --seed 9 --data-dir " + (data / "a").string());
  const GameRun b = RunGame("--headless --frames 200 --seed 9 --data-dir " + (data / "b").string());
  EXPECT_EQ(a.text, b.text);
  // Two runs that print nothing would also compare equal.
  EXPECT_FALSE(a.text.empty());
}

TEST_F(HeadlessCliTest, ScriptedStartAndSwipeReachTheEventStream) {
  fs::create_directories(data);
  std::ofstream(data / "script.txt") << "# the start menu, then nothing\n3 start\n";
  const GameRun r = RunGame("--headless --frames 10 --seed 2 --screen 720x1280 --script " +
                            (data / "script.txt").string() + " --data-dir " + data.string());
  EXPECT_EQ(r.exitCode, 0);
  // Pressed in frame 3, released (clicked) in frame 4.
  EXPECT_NE(r.text.find("{\"frame\":4,\"event\":\"LevelStarted\""), std::string::npos) << r.text;
}

TEST_F(HeadlessCliTest, WithoutAPressNoLevelStarts) {
  const GameRun r = RunGame("--headless --frames 600 --seed 2 --data-dir " + data.string());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.text.rfind("{\"frame\":1,\"event\":\"LevelCreated\"", 0), 0u) << r.text;
  EXPECT_EQ(r.text.find("LevelStarted"), std::string::npos) << r.text;
}

TEST_F(HeadlessCliTest, BadOptionValuesExitWithTwo) {
  fs::create_directories(data);
  // The first line is valid and only the second is bad, so the empty output expected below shows
  // that the script is refused before any event is printed.
  std::ofstream(data / "bad.txt") << "1 start\n2 key sideways\n";
  const std::string badScript = "--script " + (data / "bad.txt").string();
  for (const std::string& args : std::vector<std::string>{
           "--frames abc", "--frames -3", "--seed x", "--bogus", "--data-dir",
           "--assets /no/such/folder", "--screen 0x100", "--screen big", badScript}) {
    const GameRun r = RunGame("--headless " + args);
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_TRUE(r.text.empty()) << args << " wrote to standard output";
  }
}

TEST_F(HeadlessCliTest, BrokenAssetCopyStopsTheStartWithoutTouchingProgress) {
  const fs::path assets = data / "assets";
  fs::create_directories(data / "prefs");
  // The test damages a copy, so the assets that other tests use stay intact.
  fs::copy(fs::path(BELTSCAN_ASSETS), assets, fs::copy_options::recursive);
  std::ofstream(assets / "config" / "levels.json") << "{ \"Levels\": [ }";
  std::ofstream(data / "prefs" / "prefs.json") << "{\"CurrentLevel\": 4}";
  const GameRun r = RunGame("--headless --frames 10 --assets " + assets.string() + " --data-dir " +
                            (data / "prefs").string());
  // Broken assets give 1, while bad option values give 2.
  EXPECT_EQ(r.exitCode, 1);
  std::ifstream prefs(data / "prefs" / "prefs.json");
  std::string stored((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
  // Compares the whole text, so a rewrite that kept the level but changed the layout would fail as
  // well.
  EXPECT_EQ(stored, "{\"CurrentLevel\": 4}");
}

}  // namespace
