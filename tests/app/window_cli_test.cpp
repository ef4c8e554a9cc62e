/*
 * Runs the real game binary and judges it from outside by its exit code, its output and the files
 * it leaves. Short runs go through RunGame, which waits for the end and returns standard error.
 * The termination test needs a live process, so GameProcess forks one, reads its standard output
 * through a pipe, signals it and collects its exit code. Data and pictures go into a temporary
 * folder owned by the fixture.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_game.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

using test_support::GameRun;

// Its standard error, under an environment prefix.
// The OpenGL driver's memory at exit is no leak of ours, so the leak checker is off here.
GameRun RunGame(const std::string& environment, const std::string& args) {
  return test_support::RunGame(args, test_support::GameOutput::Err,
                               environment + " ASAN_OPTIONS=detect_leaks=0");
}

class WindowCliTest : public ::testing::Test {
 protected:
  // Must stay declared before folder, which is a reference into it: members are initialised in the
  // order of their declaration.
  const test_support::TempFolder temp{"window-cli"};
  const fs::path& folder = temp.Path();
};

// The PNG header holds the picture's size right after its signature and the chunk's name.
std::pair<uint32_t, uint32_t> PngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // 24 bytes are the signature (8), the chunk's length (4) and name (4), the width (4) and the
  // height (4). They start as zeros, so a file without content reads as 0x0.
  std::array<unsigned char, 24> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  // PNG numbers are big-endian: the bytes 0, 0, 1, 14 give 256 + 14 = 270. Widening to uint32_t
  // before the shift keeps the top byte out of an int's sign bit.
  auto big = [&](int at) {
    return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) |
           (uint32_t{head[at + 2]} << 8) | uint32_t{head[at + 3]};
  };
  return {big(16), big(20)};
}

TEST_F(WindowCliTest, ScreenshotWritesTheLastFrameAtTheWindowSize) {
  const fs::path picture = folder / "shot.png";
  const GameRun run = RunGame("SDL_VIDEODRIVER=offscreen",
                              "--window 270x480 --frames 3 --seed 1 --quiet --data-dir " +
                                  (folder / "data").string() + " --screenshot " + picture.string());
  ASSERT_EQ(run.exitCode, 0) << run.text;
  ASSERT_TRUE(fs::exists(picture));
  EXPECT_EQ(PngSize(picture), (std::pair<uint32_t, uint32_t>{270, 480}));
}

// Started in the background with its standard output on a pipe, read line by line.
class GameProcess {
 public:
  explicit GameProcess(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) {
      // _out stays null here, so ReadLine returns an empty line and the test stops before it
      // signals anything.
      return;
    }
    _pid = fork();
    if (_pid == 0) {
      dup2(fds[1], STDOUT_FILENO);
      // Standard output now holds its own copy of the write end, so both original descriptors can
      // go before the game takes over.
      close(fds[0]);
      close(fds[1]);
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      std::vector<char*> argv;
      argv.push_back(const_cast<char*>(BELTSCAN_BINARY));
      for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
      }
      // execv needs a null pointer at the end of the list.
      argv.push_back(nullptr);
      execv(BELTSCAN_BINARY, argv.data());
      // Reached only if execv fails. _exit leaves without running the exit handlers or flushing
      // the buffers copied from the test process.
      _exit(127);
    }
    // While the parent held a write end of its own, the pipe would never report its end and
    // ReadLine would hang.
    close(fds[1]);
    _out = fdopen(fds[0], "r");
  }
  ~GameProcess() {
    if (_out != nullptr) {
      fclose(_out);
    }
    // After Wait the system may give the process number to another process, so only a child not
    // yet waited for is killed. The waitpid then reaps it.
    if (_pid > 0 && !_waited) {
      kill(_pid, SIGKILL);
      waitpid(_pid, nullptr, 0);
    }
  }
  // The next line of its output; empty at its end.
  std::string ReadLine() {
    std::string line;
    // An int, so that EOF stays distinct from a byte of 0xFF.
    int c;
    while (_out != nullptr && (c = fgetc(_out)) != EOF && c != '\n') {
      line.push_back(static_cast<char>(c));
    }
    return line;
  }
  void Signal(int signal) { kill(_pid, signal); }
  int Wait() {
    int status = 0;
    waitpid(_pid, &status, 0);
    _waited = true;
    // A child ended by a signal gives -1, so a game that simply died of SIGTERM fails the test's
    // check for 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t _pid = -1;
  FILE* _out = nullptr;
  bool _waited = false;
};

TEST_F(WindowCliTest, TerminatedWindowRunStoresProgressAndReportsItsFrames) {
  // The player presses start in the second frame.
  std::ofstream(folder / "start.txt") << "2 start\n";
  GameProcess game({"--window", "270x480", "--stats", "--seed", "1", "--script",
                    (folder / "start.txt").string(), "--data-dir", (folder / "data").string()});
  // The level has started in the window: the game is running its frames.
  std::string line;
  do {
    line = game.ReadLine();
  } while (!line.empty() && line.find("\"LevelStarted\"") == std::string::npos);
  ASSERT_FALSE(line.empty()) << "the game ended before its level started";
  game.Signal(SIGTERM);
  std::string stats;
  // Reading to the end also keeps the pipe from filling up, which would block the game while Wait
  // waits for it.
  for (line = game.ReadLine(); !line.empty(); line = game.ReadLine()) {
    if (line.find("\"WindowStats\"") != std::string::npos) {
      stats = line;
    }
  }
  EXPECT_EQ(game.Wait(), 0);
  ASSERT_FALSE(stats.empty()) << "no WindowStats line";
  EXPECT_EQ(stats.rfind("{\"event\":\"WindowStats\",\"frames\":", 0), 0u) << stats;
  for (const char* key : {"\"seconds\":", "\"meanMs\":", "\"worstMs\":"}) {
    EXPECT_NE(stats.find(key), std::string::npos) << key << " missing in " << stats;
  }
  // The 9 skips the characters of "frames": with its quotes and colon, so strtol starts at the
  // number.
  const long frames = std::strtol(stats.c_str() + stats.find("\"frames\":") + 9, nullptr, 10);
  // START is pressed in frame 2, so a run whose level has started has at least two frames behind
  // it.
  EXPECT_GE(frames, 2);
  EXPECT_TRUE(fs::exists(folder / "data" / "prefs.json"));
}

TEST_F(WindowCliTest, WithoutADisplayItSaysSoAndPointsAtHeadless) {
  const GameRun run = RunGame("-u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY",
                              "--frames 3 --data-dir " + (folder / "data").string());
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.text.find("--headless"), std::string::npos) << run.text;
  // Nothing was played, so nothing was stored.
  EXPECT_FALSE(fs::exists(folder / "data" / "prefs.json"));
}

TEST_F(WindowCliTest, ScreenshotCannotBeAskedOfAHeadlessRun) {
  const GameRun run = RunGame("", "--headless --screenshot " + (folder / "x.png").string());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.text.find("--screenshot"), std::string::npos) << run.text;
}

}  // namespace
