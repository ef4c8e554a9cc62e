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

  // asPlayer: as an ordinary user, since permissions do not bind the superuser. headless: without
  // it the run draws in a window (SDL's offscreen driver in the tests). prefix: shell commands
  // before the run.
  RunResult Run(const std::string& args, bool asPlayer = false, bool headless = true,
                const std::string& prefix = "") {
    std::string command = prefix + "timeout 30 ";
    if (asPlayer && ::geteuid() == 0) {
      command += "setpriv --reuid=nobody --regid=nogroup --clear-groups ";
    }
    command += std::string(BELTSCAN_BINARY) + (headless ? " --headless" : "") +
               " --quiet --frames 5 --data-dir " + (dir / "data").string() + " " + args + " 2>" +
               (dir / "err.txt").string() + " >/dev/null";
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

// Odd files planted where the game reads a table or writes its files: each is reported with the
// file and the reason and left as it is; the English table stops the start, a file the game
// writes only loses what it would have held. Nothing is ever written through a link.
TEST_F(HostileFilesTest, PlantedFilesAreReportedByNameAndLeftAsTheyAre) {
  const fs::path elsewhere = dir / "elsewhere.txt";
  struct Case {
    const char* name;
    void (*make)(const fs::path& at, const fs::path& elsewhere);
    const char* readReason;   // nullptr: a table may be read through it
    const char* writeReason;  // nullptr: a file may be written there
    bool asPlayer = false;
  };
  const Case cases[] = {
      {"fifo", [](const fs::path& p, const fs::path&) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "not a regular file (a FIFO)", "not a regular file (a FIFO)"},
      {"folder", [](const fs::path& p, const fs::path&) { fs::create_directory(p); },
       "not a regular file (a folder)", "not a regular file (a folder)"},
      {"zero", [](const fs::path& p, const fs::path&) { fs::create_symlink("/dev/zero", p); },
       "not a regular file (a character device)", "a link, which is never written through"},
      {"null", [](const fs::path& p, const fs::path&) { fs::create_symlink("/dev/null", p); },
       "not a regular file (a character device)", "a link, which is never written through"},
      {"elsewhere", [](const fs::path& p, const fs::path& e) { fs::create_symlink(e, p); }, nullptr,
       "a link, which is never written through"},
      {"huge",
       [](const fs::path& p, const fs::path&) { std::ofstream(p) << std::string(5 << 20, '#'); },
       "larger than the limit of 4 MB", nullptr},
      {"unreadable",
       [](const fs::path& p, const fs::path&) {
         std::ofstream(p) << "key;text\n";
         fs::permissions(p, fs::perms::none);
       },
       "cannot read: Permission denied", nullptr, true},
  };
  const bool playerCanRun = ::geteuid() != 0 || Run("", true).exitCode == 0;
  fs::copy(BELTSCAN_ASSETS, dir / "assets", fs::copy_options::recursive);
  fs::permissions(dir / "assets", fs::perms::all);
  const fs::path table = dir / "assets" / "Resources" / "Localization" / "English.csv";
  const std::string english = ReadAll(table);
  fs::remove(table);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.asPlayer && !playerCanRun) {
      continue;
    }
    std::ofstream(elsewhere) << "keep";
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    fs::permissions(dir / "data", fs::perms::all);
    if (c.readReason != nullptr) {
      c.make(table, elsewhere);
      const RunResult r = Run("--assets " + (dir / "assets").string(), c.asPlayer);
      EXPECT_EQ(r.exitCode, 1) << r.err;
      EXPECT_NE(r.err.find(table.string() + ": " + c.readReason), std::string::npos) << r.err;
      fs::remove_all(table);
    }
    if (c.writeReason != nullptr) {
      const fs::path log = dir / "data" / "analytics.jsonl";
      c.make(log, elsewhere);
      fs::file_type before = fs::symlink_status(log).type();
      RunResult r = Run("");
      EXPECT_EQ(r.exitCode, 0) << r.err;
      EXPECT_NE(r.err.find(log.string() + ": cannot write the event log: " + c.writeReason),
                std::string::npos)
          << r.err;
      EXPECT_EQ(fs::symlink_status(log).type(), before);
      fs::remove_all(log);

      const fs::path shot = dir / "shot.png";
      c.make(shot, elsewhere);
      before = fs::symlink_status(shot).type();
      r = Run("--window 64x64 --screenshot " + shot.string(), false, false);
      EXPECT_EQ(r.exitCode, 1) << r.err;
      EXPECT_NE(r.err.find(shot.string() + ": cannot write the screenshot: " + c.writeReason),
                std::string::npos)
          << r.err;
      EXPECT_EQ(fs::symlink_status(shot).type(), before);
      EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "shot.png.tmp")));
      fs::remove_all(shot);

      const fs::path report = dir / "report";
      fs::create_directories(report);
      c.make(report / "runs.csv", elsewhere);
      before = fs::symlink_status(report / "runs.csv").type();
      const std::string balance =
          std::string(BELTSCAN_BINARY) + " balance --levels 1-1 --runs 1 --no-plots --out " +
          report.string() + " 2>" + (dir / "err.txt").string() + " >/dev/null";
      const int status = std::system(("timeout 60 " + balance).c_str());
      const std::string err = ReadAll(dir / "err.txt");
      EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << err;
      EXPECT_NE(err.find((report / "runs.csv").string() + ": " + c.writeReason), std::string::npos)
          << err;
      EXPECT_EQ(fs::symlink_status(report / "runs.csv").type(), before);
      fs::remove_all(report);
    }
    EXPECT_EQ(ReadAll(elsewhere), "keep");
  }
  std::ofstream(table) << english;
}

// A disk that fills while the picture is written: the run fails naming the file and leaves no cut
// picture. The file-size limit stands in for the full disk (its signal ignored, write() then
// fails as on a full disk).
TEST_F(HostileFilesTest, AScreenshotThatCannotBeWrittenWholeFailsAndLeavesNoPicture) {
  const fs::path shot = dir / "shot.png";
  const RunResult r = Run("--window 256x256 --screenshot " + shot.string(), false, false,
                          "trap '' XFSZ; ulimit -f 16; ");
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(
      r.err.find(shot.string() + ": cannot write the screenshot: cannot write: File too large"),
      std::string::npos)
      << r.err;
  EXPECT_FALSE(fs::exists(shot));
  EXPECT_FALSE(fs::exists(dir / "shot.png.tmp"));
  // /dev/full itself is a device: refused before a byte is written.
  const RunResult full = Run("--window 64x64 --screenshot /dev/full", false, false);
  EXPECT_EQ(full.exitCode, 1) << full.err;
  EXPECT_NE(full.err.find(
                "/dev/full: cannot write the screenshot: not a regular file (a character device)"),
            std::string::npos)
      << full.err;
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
