#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/file_text.hpp"
#include "engine/json_text.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

struct Child {
  pid_t pid = -1;
  int out = -1;
};

// Starts argv with its standard output on a pipe and its standard error discarded.
Child Spawn(const std::vector<std::string>& args) {
  int fds[2];
  if (::pipe(fds) != 0) {
    return {};
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    ::close(fds[0]);
    ::close(fds[1]);
    std::vector<char*> argv;
    for (const std::string& a : args) {
      argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  return {pid, fds[0]};
}

// Reads what the child wrote until it is gone; returns how it ended.
int Reap(const Child& child, std::string& out) {
  char buffer[4096];
  for (ssize_t n; (n = ::read(child.out, buffer, sizeof buffer)) > 0;) {
    out.append(buffer, static_cast<size_t>(n));
  }
  ::close(child.out);
  int status = 0;
  ::waitpid(child.pid, &status, 0);
  return status;
}

// Progress as the next start would find it: the level reached and the money, each paired with
// the other. A level is stored with one amount of money only, ever: a second amount means the
// money of a level was stored without its level (paid again at the next start) or went back.
class KillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Short levels, so that many level ends (and their writes) fall among the kills; long enough
    // that the first case reaches the scanner (6 s at the first level's speed).
    fs::copy(BELTSCAN_ASSETS, dir / "assets", fs::copy_options::recursive);
    const fs::path levels = dir / "assets" / "config" / "levels.json";
    nlohmann::json config = nlohmann::json::parse(engine::ReadFileText(levels).text);
    for (auto& level : config["Levels"]) {
      level["Time"] = {{"Min", 8}, {"Max", 10}};
    }
    std::ofstream(levels) << config.dump(2);
  }

  std::vector<std::string> Game(const fs::path& data, int levels) const {
    return {BELTSCAN_BINARY, "--headless",
            "--autoplay",    "--policy",
            "perfect",       "--quiet",
            "--levels",      std::to_string(levels),
            "--seed",        "7",
            "--data-dir",    data.string(),
            "--assets",      (dir / "assets").string()};
  }

  // Reads the stored progress and checks it against everything seen so far.
  void Check(const fs::path& data, const std::string& when) {
    const fs::path file = data / "prefs.json";
    int32_t level = 0;
    int32_t money = 0;
    if (fs::exists(file)) {
      const engine::FileText read = engine::ReadFileText(file);
      ASSERT_TRUE(read.ok) << when << ": " << read.error;
      std::string error;
      const auto values = engine::ParseFlatJsonObject(read.text, error);
      ASSERT_TRUE(values) << when << ": the progress file does not parse: " << error << "\n"
                          << read.text;
      for (const char* key : {"CurrentLevel", "Money"}) {
        ASSERT_TRUE(!values->count(key) || std::holds_alternative<int32_t>(values->at(key)))
            << when << ": " << key;
      }
      level = values->count("CurrentLevel") ? std::get<int32_t>(values->at("CurrentLevel")) : 0;
      money = values->count("Money") ? std::get<int32_t>(values->at("Money")) : 0;
    }
    EXPECT_GE(level, lastLevel) << when << ": the level went back";
    EXPECT_GE(money, lastMoney) << when << ": the money went back";
    Pair(level, money, when + " (stored)");
    lastLevel = level;
    lastMoney = money;
  }

  // What a finished level's summary says: after level L, L levels are done with this money.
  void Summaries(const std::string& out, const std::string& when) {
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
      const auto j = nlohmann::json::parse(line, nullptr, false);
      if (j.is_object() && j.value("event", "") == "LevelSummary") {
        Pair(j["level"].get<int32_t>(), j["money"].get<int32_t>(), when + " (summary)");
        levelsSeen += 1;
      }
    }
  }

  void Pair(int32_t level, int32_t money, const std::string& when) {
    const auto [it, added] = moneyAt.emplace(level, money);
    EXPECT_EQ(it->second, money) << when << ": level " << level << " is stored with money " << money
                                 << " after it was stored with " << it->second;
  }

  const test_support::TempFolder temp{"kill"};
  const fs::path& dir = temp.Path();
  std::map<int32_t, int32_t> moneyAt{{0, 0}};  // a fresh install
  int32_t lastLevel = 0;
  int32_t lastMoney = 0;
  int levelsSeen = 0;
};

// The game is killed at 50 random instants, each run going on from what the last one stored.
// The instants follow the game's own pace, whatever the machine's load: every other run is let
// finish a level first; then it is killed at a random moment within the time a level takes.
TEST_F(KillTest, KillsAtRandomInstantsNeverLoseOrDoubleProgress) {
  const fs::path data = dir / "data";
  std::mt19937 random(2024);
  std::bernoulli_distribution finishOne(0.5);
  std::uniform_real_distribution<double> share(0.0, 1.0);
  double levelMs = 300.0;
  int finished = 0;
  for (int kill = 0; kill < 50; ++kill) {
    const Child child = Spawn(Game(data, 1000));
    ASSERT_GT(child.pid, 0);
    const auto start = std::chrono::steady_clock::now();
    std::string out;
    if (finishOne(random)) {
      char buffer[4096];
      ssize_t n = 0;
      while (out.find('\n') == std::string::npos &&
             (n = ::read(child.out, buffer, sizeof buffer)) > 0) {
        out.append(buffer, static_cast<size_t>(n));
      }
      levelMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
      finished += 1;
    }
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(levelMs * share(random)));
    ::kill(child.pid, SIGKILL);
    Reap(child, out);
    const std::string when = "kill " + std::to_string(kill);
    Summaries(out, when);
    Check(data, when);
    if (HasFatalFailure()) {
      return;
    }
  }
  // A run let finish a level stores it before it is killed.
  EXPECT_GE(lastLevel, finished);
}

// The level end's write, where money and level are stored: the game is killed as it makes the
// first four renames of its progress file (settings stored at the start, then level ends), before
// the rename takes effect.
TEST_F(KillTest, AKillAtTheLevelEndsWriteKeepsMoneyAndLevelTogether) {
  if (std::system("command -v strace >/dev/null 2>&1") != 0) {
    GTEST_FAIL() << "strace is missing (scripts/install-deps installs it)";
  }
  for (int when = 1; when <= 4; ++when) {
    const fs::path data = dir / ("data-" + std::to_string(when));
    moneyAt = {{0, 0}};
    lastLevel = 0;
    lastMoney = 0;
    std::vector<std::string> args = {
        "strace", "-f",
        "-o",     "/dev/null",
        "-e",     "trace=rename",
        "-e",     "inject=rename:signal=SIGKILL:when=" + std::to_string(when)};
    for (const std::string& a : Game(data, 5)) {
      args.push_back(a);
    }
    const Child child = Spawn(args);
    ASSERT_GT(child.pid, 0);
    std::string out;
    const int status = Reap(child, out);
    const std::string label = "killed at rename " + std::to_string(when);
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << label << ": never killed";
    Summaries(out, label);
    Check(data, label);
    // The next start goes on from there and pays no level twice.
    std::string resumed;
    const Child again = Spawn(Game(data, 1));
    EXPECT_EQ(Reap(again, resumed), 0) << label;
    Summaries(resumed, label + ", resumed");
    Check(data, label + ", resumed");
  }
}

}  // namespace
