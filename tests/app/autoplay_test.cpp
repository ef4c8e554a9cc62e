/*
 * Plays whole levels headless with the autoplay player and checks the JSON events the game prints,
 * one object a line. The fixture fixes the seed and gives each test a temporary data folder; a
 * test picks the levels and policy, runs the game and reads its lines in order. Covered are
 * scoring and stored progress, a start with expert play on, the judging of accepted cases, and
 * repeatability.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/run_game.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

// A bad exit code fails the test but does not stop it; the text is still returned.
std::string RunGame(const std::string& args) {
  const test_support::GameRun run = test_support::RunGame(args);
  EXPECT_EQ(run.exitCode, 0) << args;
  return run.text;
}

// Parsing throws on a line that is not JSON, so stray output fails the test.
std::vector<nlohmann::json> Lines(const std::string& out) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(nlohmann::json::parse(line));
  }
  return lines;
}

class AutoplayTest : public ::testing::Test {
 protected:
  std::string Args(const std::string& rest, const std::string& folder = "d") {
    return "--headless --autoplay --seed 7 --data-dir " + (data / folder).string() + " " + rest;
  }
  // data is initialised from temp, so temp must stay declared before it.
  const test_support::TempFolder temp{"autoplay"};
  const fs::path& data = temp.Path();
};

TEST_F(AutoplayTest, PerfectPlayGetsEveryCaseRightAndStoresTheProgress) {
  const auto lines = Lines(RunGame(Args("--levels 20 --policy perfect --quiet")));
  ASSERT_EQ(lines.size(), 20u);
  int64_t sum = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& s = lines[i];
    EXPECT_EQ(s["event"], "LevelSummary");
    EXPECT_EQ(s["level"], static_cast<int>(i) + 1);
    EXPECT_GT(s["decided"].get<int>(), 0);
    EXPECT_EQ(s["failed"], 0) << s.dump();
    EXPECT_EQ(s["correct"], s["decided"]);
    EXPECT_LE(s["decided"].get<int>(), s["placed"].get<int>());
    // The folder starts empty, so money must equal the scores summed so far: levels worth 50 and
    // 70 would report 50, then 120.
    sum += s["levelScore"].get<int64_t>();
    EXPECT_EQ(s["money"].get<int64_t>(), sum);
  }
  std::ifstream prefs(data / "d" / "prefs.json");
  const auto stored = nlohmann::json::parse(prefs);
  EXPECT_EQ(stored["CurrentLevel"], 20);
  EXPECT_EQ(stored["Money"].get<int64_t>(), sum);
}

// With expert play on before the first level, START moves in the first frame (the records line
// joins the help line); the level still starts and is played.
TEST_F(AutoplayTest, FirstLevelWithExpertPlayOnStillStarts) {
  // The folder must exist before the file can be opened; the temporary stream closes at the end of
  // its statement, so the setting is on disk before the game starts.
  fs::create_directories(data / "d");
  std::ofstream(data / "d" / "prefs.json") << R"({"ExpertMode": 1})";
  const auto lines = Lines(RunGame(Args("--levels 1 --policy perfect --quiet")));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["level"], 1);
  EXPECT_GT(lines[0]["decided"].get<int>(), 0);
}

TEST_F(AutoplayTest, AcceptingEverythingFailsExactlyTheCasesWithOutlawedItems) {
  const auto lines = Lines(RunGame(Args("--levels 4 --policy accept-all")));
  int outlawCases = 0;
  int summaries = 0;
  bool running = false;
  // Remembers whether the case last announced as awaiting a decision was an Outlaw; the decision
  // that follows counts it. With two Outlaw cases decided and a third still waiting, the summary
  // must say 2 failed. The count restarts after each summary.
  bool waitingOutlaw = false;
  for (const auto& line : lines) {
    if (line["event"] == "LevelStarted" || line["event"] == "LevelFinished") {
      running = line["event"] == "LevelStarted";
    } else if (line["event"] == "AwaitPlayerDecision") {
      waitingOutlaw = line["BoxType"] == "Outlaw";
    } else if (line["event"] == "PlayerDecision") {
      // Only decided cases are judged: one that reaches the scanner just before the level's end
      // (within the player's reaction time) or after it waits there unjudged.
      EXPECT_EQ(line["allow"], true);
      EXPECT_TRUE(running) << "a decision after the level's end: " << line.dump();
      outlawCases += waitingOutlaw ? 1 : 0;
    } else if (line["event"] == "LevelSummary") {
      ++summaries;
      EXPECT_EQ(line["failed"], outlawCases) << line.dump();
      EXPECT_GT(line["correct"].get<int>(), 0);
      outlawCases = 0;
    }
  }
  EXPECT_EQ(summaries, 4);
}

// Each run gets its own folder, so the second does not start from the progress the first one
// stored.
TEST_F(AutoplayTest, SameSeedSameBytesApartFromTheWallClock) {
  // Cuts from the wallSeconds key up to the next closing brace. What is left need not be valid
  // JSON, as it is only compared as text.
  const std::regex wall("\"wallSeconds\":[^}]*");
  const std::string a =
      std::regex_replace(RunGame(Args("--levels 2 --policy random", "a")), wall, "");
  const std::string b =
      std::regex_replace(RunGame(Args("--levels 2 --policy random", "b")), wall, "");
  EXPECT_EQ(a, b);
  // Guards against two outputs that match only because no case was answered.
  EXPECT_NE(a.find("\"event\":\"PlayerAnswerResult\""), std::string::npos);
}

}  // namespace
