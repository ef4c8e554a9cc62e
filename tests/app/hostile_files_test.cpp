#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int exitCode;
  std::string err;
};

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Odd files in place of the game's own: a FIFO, a folder, a link to a device, a file or folder
// the player may not read. Each run is bounded, so a read that blocks fails the test instead of
// hanging it.
class HostileFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "data");
    fs::permissions(dir, fs::perms::all);
    fs::permissions(dir / "data", fs::perms::all);
  }
  // The folder is removed by temp; what a test took away from it is given back first.
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir / "data", fs::perms::all, ec);
  }

  // asPlayer: as an ordinary user, since permissions do not bind the superuser.
  RunResult Run(const std::string& args, bool asPlayer = false) {
    std::string command = "timeout 30 ";
    if (asPlayer && ::geteuid() == 0) {
      command += "setpriv --reuid=nobody --regid=nogroup --clear-groups ";
    }
    command += std::string(BELTSCAN_BINARY) + " --headless --quiet --frames 5 --data-dir " +
               (dir / "data").string() + " " + args + " 2>" + (dir / "err.txt").string() +
               " >/dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(dir / "err.txt")};
  }

  const test_support::TempFolder temp{"hostile"};
  const fs::path& dir = temp.Path();
};

TEST_F(HostileFilesTest, AScriptThatIsNoRegularFileStopsTheStartWithTheReason) {
  struct Case {
    const char* name;
    void (*make)(const fs::path&);
    const char* reason;
  };
  const Case cases[] = {
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "not a regular file (a FIFO)"},
      {"folder", [](const fs::path& p) { fs::create_directory(p); },
       "not a regular file (a folder)"},
      {"zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "not a regular file (a character device)"},
      {"huge", [](const fs::path& p) { std::ofstream(p) << std::string(5 << 20, '#'); },
       "larger than the limit of 4 MB"},
  };
  for (const Case& c : cases) {
    const fs::path script = dir / c.name;
    c.make(script);
    const RunResult r = Run("--script " + script.string());
    EXPECT_EQ(r.exitCode, 2) << c.name << ": " << r.err;
    EXPECT_NE(r.err.find(script.string() + ": " + c.reason), std::string::npos)
        << c.name << ": " << r.err;
  }
}

TEST_F(HostileFilesTest, AProgressFileThatIsAFifoIsReportedAndLeftAlone) {
  const fs::path prefs = dir / "data" / "prefs.json";
  ASSERT_EQ(::mkfifo(prefs.c_str(), 0644), 0);
  const RunResult r = Run("");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("prefs.json: not a regular file (a FIFO)"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::is_fifo(prefs));
}

TEST_F(HostileFilesTest, PermissionProblemsAreReportedAsSuchAndNothingIsOverwritten) {
  // As the superuser the game runs as nobody, who must reach the build tree and its assets.
  if (::geteuid() == 0 && Run("", true).exitCode != 0) {
    GTEST_SKIP() << "the build tree is out of reach of user nobody here";
  }
  const fs::path prefs = dir / "data" / "prefs.json";
  const std::string stored = "{\"CurrentLevel\": 4, \"Money\": 900}";
  std::ofstream(prefs) << stored;
  fs::permissions(prefs, fs::perms::none);
  RunResult r = Run("", true);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("prefs.json: cannot read: Permission denied"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("expected '{'"), std::string::npos) << r.err;
  fs::permissions(prefs, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadAll(prefs), stored);

  // A data folder the player may not search: the file in it cannot be read either.
  fs::permissions(dir / "data", fs::perms::none);
  r = Run("", true);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("prefs.json: cannot read: Permission denied"), std::string::npos) << r.err;
  fs::permissions(dir / "data", fs::perms::all);
  EXPECT_EQ(ReadAll(prefs), stored);
}

}  // namespace
