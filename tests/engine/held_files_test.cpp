/*
 * Checks that file answers can be frozen for as long as a HeldFiles object lives. The reads, stats
 * and listings are static calls, so they take no handle: the object's scope alone decides whether
 * they answer from the disk or from what was first seen. The tests therefore change files inside
 * and after such a scope and compare the answers.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/held_files.hpp"

namespace {

namespace fs = std::filesystem;

class HeldFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name has just the process id, so the tests of one process use the same folder in turn;
    // SetUp empties it first.
    dir = fs::temp_directory_path() / ("beltscan-held-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Write("a.json", "one");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Replaces the whole content, since an output stream opened this way truncates an existing file.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  size_t Listed() {
    std::error_code ec;
    return engine::HeldFiles::List(dir, ec).size();
  }

  fs::path dir;
};

// Without a hold every answer is the file system's of the moment; while one lasts, the first
// answer for each path stays, whatever happens to the files; after it, the moment's again.
TEST_F(HeldFilesTest, AnswersStayAsTheyWereFirstGivenOnlyWhileHeld) {
  const fs::path file = dir / "a.json";
  const fs::path later = dir / "b.json";
  // The texts differ in length (3, 4 and later 5 bytes), so the size alone shows which version an
  // answer came from.
  Write("a.json", "two!");
  EXPECT_EQ(engine::HeldFiles::Read(file).text, "two!");
  {
    const engine::HeldFiles held;
    EXPECT_EQ(engine::HeldFiles::Read(file).text, "two!");
    const std::optional<engine::FileStat> stat = engine::HeldFiles::Stat(file);
    ASSERT_TRUE(stat.has_value());
    EXPECT_EQ(stat->size, 4u);
    // "Not there" is an answer too. It has to be asked before b.json is written, or there would be
    // nothing to keep.
    EXPECT_FALSE(engine::HeldFiles::NameExists(later));
    EXPECT_EQ(Listed(), 1u);
    const engine::FileText missing = engine::HeldFiles::Read(later);
    EXPECT_TRUE(missing.missing);

    // The hold does not stop writes: the disk changes here while the answers below must not.
    Write("a.json", "three");
    Write("b.json", "new");
    EXPECT_EQ(engine::HeldFiles::Read(file).text, "two!");
    EXPECT_EQ(engine::HeldFiles::Stat(file), stat);
    EXPECT_FALSE(engine::HeldFiles::NameExists(later));
    EXPECT_TRUE(engine::HeldFiles::Read(later).missing);
    EXPECT_EQ(Listed(), 1u);
    std::error_code ec;
    EXPECT_TRUE(engine::HeldFiles::IsDirectory(dir, ec));
  }
  EXPECT_EQ(engine::HeldFiles::Read(file).text, "three");
  EXPECT_EQ(engine::HeldFiles::Stat(file)->size, 5u);
  EXPECT_TRUE(engine::HeldFiles::NameExists(later));
  EXPECT_EQ(engine::HeldFiles::Read(later).text, "new");
  EXPECT_EQ(Listed(), 2u);
}

// A folder that cannot be listed says why, held or not.
TEST_F(HeldFilesTest, AMissingFolderIsNoFolderAndListsNothing) {
  // With a hold in place, the second pass asks for paths that were already answered.
  const engine::HeldFiles held;
  for (int pass = 0; pass < 2; ++pass) {
    // Fresh in each pass, so an error seen in the second pass cannot be left over from the first;
    // a kept answer must bring its error along.
    std::error_code ec;
    EXPECT_FALSE(engine::HeldFiles::IsDirectory(dir / "none", ec));
    EXPECT_TRUE(engine::HeldFiles::List(dir / "none", ec).empty());
    EXPECT_TRUE(ec);
  }
}

}  // namespace
