/*
 * Checks how the game picks its data folder and keeps it to one running game. The lock and the
 * choice of folder are tested directly, then again by starting the real binary through a shell and
 * reading its exit code and output. Tests that need files work in a scratch folder of their own,
 * while the environment cases swap XDG_DATA_HOME and HOME for the length of one test and then put
 * them back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/lib/data_folder.hpp"
#include "engine/file_text.hpp"

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int exitCode;
  std::string output;  // standard output and standard error
};

// Runs a shell command to its end. The output is read until the pipe closes, before pclose waits,
// so a command that prints a lot cannot block on a full pipe.
RunResult RunCommand(const std::string& command) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer;
  for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
    output.append(buffer.data(), n);
  }
  const int status = pclose(pipe);
  // A command ended by a signal has no exit code; -1 lies outside the 0 to 255 of a real one and
  // so matches no expected value.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("beltscan-folder-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST_F(DataFolderTest, ASecondHolderLearnsTheFolderIsInUseUntilTheFirstLetsGo) {
  // Held in an optional so that the lock can be let go in the middle of the test. Both holders
  // live in one process, so the lock has to refuse a second holder there too, not just another
  // process.
  std::optional<app::DataFolderLock> first(std::in_place, folder);
  ASSERT_TRUE(first->Held());
  try {
    app::DataFolderLock second(folder);
    FAIL() << "two holders of one folder";
  } catch (const app::DataFolderError& e) {
    EXPECT_EQ(e.ExitCode(), app::kDataFolderInUseExitCode);
    EXPECT_NE(std::string(e.what()).find(folder.string() + " is in use"), std::string::npos)
        << e.what();
  }
  first.reset();
  app::DataFolderLock again(folder);
  EXPECT_TRUE(again.Held());
}

// Something else at the lock file's name is never locked through, opened to wait on or taken
// for the lock: the game stops, naming it.
TEST_F(DataFolderTest, WhatLiesAtTheLockFilesNameStopsTheStart) {
  const fs::path lock = folder / app::DataFolderLock::kFileName;
  const fs::path elsewhere = folder / "elsewhere.txt";
  struct Case {
    const char* name;
    // Makes the obstacle at the first path; the second is a file that a link can point to.
    void (*make)(const fs::path& at, const fs::path& elsewhere);
    const char* what;
  };
  const Case cases[] = {
      {"link", [](const fs::path& p, const fs::path& e) { fs::create_symlink(e, p); }, "a link"},
      {"fifo", [](const fs::path& p, const fs::path&) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "not a regular file"},
      {"folder", [](const fs::path& p, const fs::path&) { fs::create_directory(p); }, "a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written afresh for each case. If the lock were opened through the link and written to, this
    // text would change.
    std::ofstream(elsewhere) << "keep";
    c.make(lock, elsewhere);
    try {
      app::DataFolderLock taken(folder);
      ADD_FAILURE() << "taken for the lock";
    } catch (const app::DataFolderError& e) {
      // A different code from that of a folder in use, since waiting for another game to end would
      // not help here.
      EXPECT_EQ(e.ExitCode(), 1);
      EXPECT_EQ(std::string(e.what()), lock.string() + ": " + c.what +
                                           ", not the game's lock file; move it out of the way");
    }
    EXPECT_EQ(engine::ReadFileText(elsewhere).text, "keep");
    // Clears the name for the next case; for the link this removes the link itself and not its
    // target.
    fs::remove_all(lock);
  }
}

// A second game started on the folder stops at once, saying why, and leaves the progress of the
// first as it is; once the first is gone the folder is free.
TEST_F(DataFolderTest, ASecondGameOnTheFolderStopsWithItsOwnCodeAndTouchesNothing) {
  const std::string stored = R"({"CurrentLevel": 3, "Money": 120})";
  std::ofstream(folder / "prefs.json") << stored;
  // Five frames make a game that does start end by itself, so the command returns either way.
  const std::string command = std::string(BELTSCAN_BINARY) +
                              " --headless --frames 5 --seed 1 --data-dir " + folder.string();
  {
    // Held by the test's own process while the game runs as another, and released at the end of
    // this block, before the last start.
    const app::DataFolderLock running(folder);
    const RunResult second = RunCommand(command);
    EXPECT_EQ(second.exitCode, app::kDataFolderInUseExitCode);
    EXPECT_NE(second.output.find("the data folder " + folder.string() + " is in use"),
              std::string::npos)
        << second.output;
    EXPECT_EQ(engine::ReadFileText(folder / "prefs.json").text, stored);
    // The refused game must stop before it opens its event log.
    EXPECT_FALSE(fs::exists(folder / "analytics.jsonl"));
  }
  EXPECT_EQ(RunCommand(command).exitCode, 0);
}

// What the environment says about the data folder, as the XDG base-directory rule reads it: a
// relative path counts as unset, and with nothing usable the game asks for --data-dir.
struct EnvironmentCase {
  const char* name;
  const char* xdgDataHome;  // nullptr: unset
  const char* home;
  const char* folder;  // nullptr: no folder
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const EnvironmentCase& c, std::ostream* os) {
  *os << c.name;
}

class DataFolderEnvironmentTest : public ::testing::TestWithParam<EnvironmentCase> {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // The value is copied, because the pointer from getenv may no longer be valid once the
      // variable is changed. An unset variable is remembered as nullopt, so it is unset again
      // afterwards and not left empty.
      saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    Set("XDG_DATA_HOME", GetParam().xdgDataHome);
    Set("HOME", GetParam().home);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved) {
      Set(name, value ? value->c_str() : nullptr);
    }
  }
  // Null removes the variable, while an empty string leaves it set but empty; the cases tell the
  // two apart.
  static void Set(const char* name, const char* value) {
    if (value == nullptr) {
      ::unsetenv(name);
    } else {
      ::setenv(name, value, 1);
    }
  }
  std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

TEST_P(DataFolderEnvironmentTest, TheFolderFollowsTheXdgRule) {
  const EnvironmentCase& c = GetParam();
  // A folder given explicitly wins whatever the environment says, so this is checked in each case.
  EXPECT_EQ(app::ChooseDataFolder("/given"), fs::path("/given"));
  if (c.folder != nullptr) {
    EXPECT_EQ(app::ChooseDataFolder({}), fs::path(c.folder));
    return;
  }
  try {
    app::ChooseDataFolder({});
    FAIL() << "a folder from nothing usable";
  } catch (const app::DataFolderError& e) {
    EXPECT_EQ(e.ExitCode(), 2);
    EXPECT_NE(std::string(e.what()).find("--data-dir"), std::string::npos) << e.what();
  }
}

// XDG_DATA_HOME gives /xdg/beltscan directly, while HOME gets .local/share added first. An empty
// or relative XDG value falls through to HOME, and a relative HOME is no use either. The names
// become part of the test names, so they hold only letters.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderEnvironmentTest,
    ::testing::Values(
        EnvironmentCase{"XdgFirst", "/xdg", "/home/p", "/xdg/beltscan"},
        EnvironmentCase{"HomeWithoutXdg", nullptr, "/home/p", "/home/p/.local/share/beltscan"},
        EnvironmentCase{"EmptyXdg", "", "/home/p", "/home/p/.local/share/beltscan"},
        EnvironmentCase{"RelativeXdgIsIgnored", "data", "/home/p", "/home/p/.local/share/beltscan"},
        EnvironmentCase{"NeitherSet", nullptr, nullptr, nullptr},
        EnvironmentCase{"RelativeXdgAndNoHome", "data", nullptr, nullptr},
        EnvironmentCase{"RelativeHome", nullptr, "home", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Started without a home from some folder, the game stores nothing there and says what it needs.
TEST_F(DataFolderTest, WithoutAHomeTheGameAsksForADataFolderAndLeavesNothingBehind) {
  // The shell changes folder first, so a relative path to the binary would be looked up from the
  // scratch folder.
  const RunResult run = RunCommand("cd " + folder.string() + " && env -u HOME -u XDG_DATA_HOME " +
                                   BELTSCAN_BINARY + " --headless --frames 5 --seed 1");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("give one with --data-dir DIR"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
