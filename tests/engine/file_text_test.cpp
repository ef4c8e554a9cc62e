/*
 * Checks which paths a size-limited file read accepts and what it reports for the ones it refuses.
 * The fixture gives a test its own empty folder; a table of cases then puts something different at
 * a path and compares the outcome, and a last test pins the limit itself.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/file_text.hpp"

namespace {

namespace fs = std::filesystem;

class FileTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name are both in the path, so tests running in parallel
    // processes do not delete each other's folder.
    dir = fs::temp_directory_path() /
          ("beltscan-file-text-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left a folder under the same process id.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

// Whatever the path leads to, the read returns at once with the reason; none of these may block
// (a FIFO without a writer) or read without end (a link to /dev/zero).
TEST_F(FileTextTest, OnlyRegularFilesWithinTheLimitAreRead) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    // True just for a path where nothing exists; a folder or an oversized file is an error without
    // being missing.
    bool missing;
    const char* error;
  };
  const Case cases[] = {
      {"missing", [](const fs::path&) {}, true, "cannot read: No such file or directory"},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, false,
       "not a regular file (a folder)"},
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, false,
       "not a regular file (a FIFO)"},
      {"zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, false,
       "not a regular file (a character device)"},
      {"large", [](const fs::path& p) { std::ofstream(p) << std::string(2049, 'x'); }, false,
       "larger than the limit of 2048 bytes"},
  };
  for (const Case& c : cases) {
    const fs::path file = dir / c.name;
    c.make(file);
    const engine::FileText read = engine::ReadFileText(file, 2048);
    EXPECT_FALSE(read.ok) << c.name;
    EXPECT_EQ(read.missing, c.missing) << c.name;
    // Looks for the reason inside the message, so the message may carry other text around it.
    EXPECT_NE(read.error.find(c.error), std::string::npos) << c.name << ": " << read.error;
    EXPECT_TRUE(read.text.empty()) << c.name;
  }
}

TEST_F(FileTextTest, AFileOfExactlyTheLimitIsReadWhole) {
  // The limit is inclusive: 2048 bytes pass here, while the 2049 of the "large" case are refused.
  const std::string text(2048, 'x');
  std::ofstream(dir / "exact", std::ios::binary) << text;
  const engine::FileText read = engine::ReadFileText(dir / "exact", 2048);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.text, text);
}

}  // namespace
