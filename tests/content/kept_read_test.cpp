/*
 * Checks when content::ReadKept calls its reader and when it hands back an earlier result. The
 * readers count their calls, which tells a kept result from a new read. A change of size or of
 * write time must cause a new read, and neither a reader that throws nor a missing file may leave
 * anything kept.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "content/kept_read.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Reads a file's text, counting the reads.
struct CountedRead {
  fs::path file;
  // Points at the test's own counter, so copies of the reader all count in one place.
  int* reads;
  std::string operator()() const {
    ++*reads;
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST(KeptReadTest, AFileIsReadAgainOnlyOnceItChanges) {
  const test_support::TempFolder folder("kept-read");
  const fs::path file = folder / "a.json";
  const std::string key = "text " + file.string();
  Write(file, "one");
  int reads = 0;
  const auto first = content::ReadKept<std::string>(key, {file}, CountedRead{file, &reads});
  const auto again = content::ReadKept<std::string>(key, {file}, CountedRead{file, &reads});
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(first, again);

  // Another size, then the same size written later.
  Write(file, "three");
  EXPECT_EQ(*content::ReadKept<std::string>(key, {file}, CountedRead{file, &reads}), "three");
  Write(file, "seven");
  // "three" and "seven" both have five bytes, so only the time can give the change away. Four
  // seconds are enough even for a file system with coarse time stamps.
  fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(4));
  EXPECT_EQ(*content::ReadKept<std::string>(key, {file}, CountedRead{file, &reads}), "seven");
  EXPECT_EQ(reads, 3);
}

TEST(KeptReadTest, AFailedReadOrAMissingFileKeepsNothing) {
  const test_support::TempFolder folder("kept-read");
  const fs::path file = folder / "b.json";
  const std::string key = "text " + file.string();
  Write(file, "broken");
  int reads = 0;
  auto failing = [&]() -> std::string {
    ++reads;
    throw std::runtime_error("b.json: broken");
  };
  EXPECT_THROW(content::ReadKept<std::string>(key, {file}, failing), std::runtime_error);
  EXPECT_THROW(content::ReadKept<std::string>(key, {file}, failing), std::runtime_error);
  EXPECT_EQ(reads, 2);

  const fs::path missing = folder / "missing.json";
  int missingReads = 0;
  // This reader does not throw: a stream that failed to open just gives an empty text. The second
  // read therefore comes from the file being absent, not from an error.
  for (int i = 0; i < 2; ++i) {
    content::ReadKept<std::string>("text " + missing.string(), {missing},
                                   CountedRead{missing, &missingReads});
  }
  EXPECT_EQ(missingReads, 2);
}

}  // namespace
