#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/file_text.hpp"
#include "engine/json_text.hpp"
#include "engine/log.hpp"
#include "engine/stored_settings.hpp"

namespace {

namespace fs = std::filesystem;

class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("beltscan-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(FileStoreTest, FlushWritesAWholeFileThatTheNextRunReads) {
  {
    engine::FileSettingsStore store(dir);
    store.SetInt("CurrentLevel", 3);
    store.SetString("localization", "Deutsch \"DE\"\n");
    ASSERT_TRUE(store.Flush());
  }
  EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
  engine::FileSettingsStore again(dir);
  EXPECT_EQ(again.GetInt("CurrentLevel"), 3);
  EXPECT_EQ(again.GetString("localization"), "Deutsch \"DE\"\n");
  EXPECT_EQ(again.GetInt("Money", 7), 7);
}

TEST_F(FileStoreTest, WhatLiesAtTheTemporaryNameIsNeverWrittenThrough) {
  const fs::path tmp = dir / "prefs.json.tmp";
  const fs::path elsewhere = dir / "elsewhere.txt";
  std::ofstream(elsewhere) << "keep";
  // A link to another file, then a pipe nobody reads (opening it to write would wait forever).
  for (int planted = 0; planted < 2; ++planted) {
    if (planted == 0) {
      fs::create_symlink(elsewhere, tmp);
    } else {
      ASSERT_EQ(::mkfifo(tmp.c_str(), 0644), 0);
    }
    engine::FileSettingsStore store(dir);
    store.SetInt("CurrentLevel", 4 + planted);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(engine::FileSettingsStore(dir).GetInt("CurrentLevel"), 4 + planted);
    EXPECT_FALSE(fs::exists(fs::symlink_status(tmp)));
  }
  EXPECT_EQ(engine::ReadFileText(elsewhere).text, "keep");
}

TEST_F(FileStoreTest, UnreadableFileIsMovedAsideNeverOverwritten) {
  const std::string broken = "{\"CurrentLevel\": 4,\n \"Money\": }";
  std::ofstream(dir / "prefs.json") << broken;
  engine::LogCapture log;
  engine::FileSettingsStore store(dir);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "line 2, column 11"));
  EXPECT_FALSE(store.HasKey("CurrentLevel"));
  store.SetInt("CurrentLevel", 1);
  ASSERT_TRUE(store.Flush());
  int asideCount = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().rfind("prefs.json.unreadable-", 0) == 0) {
      ++asideCount;
      std::ifstream in(entry.path());
      std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(kept, broken);
    }
  }
  EXPECT_EQ(asideCount, 1);
}

std::vector<fs::path> AsideCopies(const fs::path& dir) {
  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().rfind("prefs.json.unreadable-", 0) == 0) {
      copies.push_back(entry.path());
    }
  }
  return copies;
}

const engine::StoredKinds kGameKinds = {{"CurrentLevel", engine::StoredKind::Int},
                                        {"Money", engine::StoredKind::Int}};

// Progress stored as texts cannot be used: starting at level 1 with $0 and writing over the file
// would lose it. The file counts as broken, whole, and is kept aside like one with bad syntax.
TEST_F(FileStoreTest, AValueOfTheWrongKindMakesTheWholeFileUnreadable) {
  const std::string stored = R"({"CurrentLevel":"5","Money":"1500"})";
  std::ofstream(dir / "prefs.json") << stored;
  engine::LogCapture log;
  engine::FileSettingsStore store(dir, kGameKinds);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"CurrentLevel\": expected a whole number"));
  EXPECT_TRUE(store.Values().empty());
  const auto copies = AsideCopies(dir);
  ASSERT_EQ(copies.size(), 1u);
  std::ifstream in(copies[0]);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), stored);
  // A key the game does not declare may hold either kind.
  std::ofstream(dir / "prefs.json") << R"({"CurrentLevel":5,"localization":"English"})";
  engine::FileSettingsStore fine(dir, kGameKinds);
  EXPECT_EQ(fine.GetInt("CurrentLevel"), 5);
}

// Two values for one key: either could be the player's, so neither is taken and the file is
// kept whole, aside, as a broken one is.
TEST_F(FileStoreTest, AKeyStoredTwiceMakesTheWholeFileUnreadable) {
  const std::string stored =
      "{\n  \"CurrentLevel\": 2,\n  \"CurrentLevel\": 9,\n  \"Money\": 40\n}\n";
  std::ofstream(dir / "prefs.json") << stored;
  engine::LogCapture log;
  engine::FileSettingsStore store(dir, kGameKinds);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "line 3"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"CurrentLevel\" is there twice"));
  EXPECT_TRUE(store.Values().empty());
  const auto copies = AsideCopies(dir);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(engine::ReadFileText(copies[0]).text, stored);
}

TEST_F(FileStoreTest, EveryMovedAsideCopyKeepsANameOfItsOwn) {
  for (int start = 0; start < 3; ++start) {
    std::ofstream(dir / "prefs.json") << "{broken " << start;
    engine::LogCapture log;
    engine::FileSettingsStore store(dir);
  }
  const auto copies = AsideCopies(dir);
  ASSERT_EQ(copies.size(), 3u);
  std::set<std::string> texts;
  for (const fs::path& copy : copies) {
    std::ifstream in(copy);
    texts.insert(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  EXPECT_EQ(texts, (std::set<std::string>{"{broken 0", "{broken 1", "{broken 2"}));
}

// A progress file that is out of reach is left as it is, nothing is written over it, and the
// reason is kept for the player to see; one too large to be ours is kept aside as broken.
TEST_F(FileStoreTest, AFileThatCannotBeReadIsReportedAndNeverWrittenOver) {
  ASSERT_EQ(::mkfifo((dir / "prefs.json").c_str(), 0644), 0);
  {
    engine::LogCapture log;
    engine::FileSettingsStore store(dir);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a regular file (a FIFO)"));
    EXPECT_NE(store.Problem().find("prefs.json: not a regular file (a FIFO)"), std::string::npos)
        << store.Problem();
    store.SetInt("CurrentLevel", 2);
    EXPECT_FALSE(store.Flush());
  }
  EXPECT_TRUE(fs::is_fifo(dir / "prefs.json"));
  fs::remove(dir / "prefs.json");

  std::ofstream(dir / "prefs.json") << std::string(engine::kFileSizeLimit + 1, ' ');
  engine::LogCapture log;
  engine::FileSettingsStore large(dir);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "larger than the limit"));
  EXPECT_EQ(AsideCopies(dir).size(), 1u);
  EXPECT_TRUE(large.Problem().empty());
  EXPECT_TRUE(large.Flush());
}

TEST(StoreBatchTest, SavesInsideABatchAreOneFlushAtItsEnd) {
  engine::MemorySettingsStore store;
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.Flushes(), 1);
  store.BeginBatch();
  store.BeginBatch();
  store.SetInt("Money", 5);
  EXPECT_TRUE(store.Save());
  store.SetInt("CurrentLevel", 1);
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(store.EndBatch());
  EXPECT_EQ(store.Flushes(), 1) << "the inner batch's end does not flush";
  EXPECT_TRUE(store.EndBatch());
  EXPECT_EQ(store.Flushes(), 2);
  store.BeginBatch();
  EXPECT_TRUE(store.EndBatch());
  EXPECT_EQ(store.Flushes(), 2) << "a batch without a save writes nothing";
}

TEST(FlatJsonTest, RejectsWhatTheStoreCannotHold) {
  for (const char* text : {"[1]", "{\"a\": 1.5}", "{\"a\": 99999999999}", "{\"a\": true}",
                           "{\"a\": 1,}", "{\"a\": 1} x", "{\"a\": 1, \"a\": 1}", "{\"a\": {}}",
                           "{\"a\": [1]}", "\xEF\xBB\xBF{}", "{\"a\": \"\xFF\"}", ""}) {
    std::string error;
    EXPECT_FALSE(engine::ParseFlatJsonObject(text, error)) << text;
    EXPECT_NE(error.find("line 1"), std::string::npos) << text;
  }
}

}  // namespace
