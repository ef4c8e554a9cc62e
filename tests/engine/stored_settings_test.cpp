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

ino_t Inode(const fs::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Every flush that writes renames a new file over the old one; one that has nothing new to
// write leaves the file as it is.
TEST_F(FileStoreTest, AFlushWritesOnlyWhatTheFileDoesNotHoldYet) {
  const fs::path file = dir / "prefs.json";
  {
    engine::FileSettingsStore store(dir);
    store.SetInt("CurrentLevel", 3);
    ASSERT_TRUE(store.Flush());
    const ino_t written = Inode(file);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Inode(file), written) << "flushed twice";
    store.SetInt("CurrentLevel", 4);
    ASSERT_TRUE(store.Flush());
    EXPECT_NE(Inode(file), written) << "a new value";
  }
  const ino_t before = Inode(file);
  {
    engine::FileSettingsStore store(dir);
    store.SetInt("CurrentLevel", 4);
    ASSERT_TRUE(store.Flush());
  }
  EXPECT_EQ(Inode(file), before) << "a value set to what the file holds";
  // Written by hand: the same values, laid out otherwise, are written once in the game's form.
  std::ofstream(file) << "{ \"CurrentLevel\" : 4 }";
  {
    engine::FileSettingsStore store(dir);
    ASSERT_TRUE(store.Flush());
  }
  EXPECT_EQ(engine::ReadFileText(file).text, engine::WriteFlatJsonObject({{"CurrentLevel", 4}}));
}

// What may lie at the temporary name: a link to another file, a pipe nobody reads (opening it
// to write would wait forever), a folder with someone's file in it.
enum class Planted { Link, Fifo, Folder };

struct PlantedCase {
  const char* name;
  Planted what;
};

void PrintTo(const PlantedCase& c, std::ostream* os) {
  *os << c.name;
}

class PlantedAtTheTemporaryNameTest : public FileStoreTest,
                                      public ::testing::WithParamInterface<PlantedCase> {};

TEST_P(PlantedAtTheTemporaryNameTest, IsNeverWrittenThroughAndSavingGoesOn) {
  const fs::path tmp = dir / "prefs.json.tmp";
  const fs::path elsewhere = dir / "elsewhere.txt";
  std::ofstream(elsewhere) << "keep";
  switch (GetParam().what) {
    case Planted::Link:
      fs::create_symlink(elsewhere, tmp);
      break;
    case Planted::Fifo:
      ASSERT_EQ(::mkfifo(tmp.c_str(), 0644), 0);
      break;
    case Planted::Folder:
      fs::create_directories(tmp);
      std::ofstream(tmp / "notes.txt") << "mine";
      break;
  }
  engine::LogCapture log;
  for (int save = 1; save <= 2; ++save) {
    engine::FileSettingsStore store(dir);
    store.SetInt("CurrentLevel", 4 + save);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(engine::FileSettingsStore(dir).GetInt("CurrentLevel"), 4 + save);
    EXPECT_FALSE(fs::exists(fs::symlink_status(tmp)));
  }
  EXPECT_EQ(engine::ReadFileText(elsewhere).text, "keep");
  if (GetParam().what == Planted::Folder) {
    // Moved aside whole, and said so once.
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().filename().string().rfind("prefs.json.tmp.aside-", 0) == 0) {
        aside.push_back(entry.path());
      }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(engine::ReadFileText(aside[0] / "notes.txt").text, "mine");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "moved aside to " + aside[0].string()));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlantedAtTheTemporaryNameTest,
                         ::testing::Values(PlantedCase{"Link", Planted::Link},
                                           PlantedCase{"Fifo", Planted::Fifo},
                                           PlantedCase{"Folder", Planted::Folder}),
                         [](const auto& info) { return std::string(info.param.name); });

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
      EXPECT_EQ(store.MovedAside(), entry.path().string()) << "the player is told where it went";
    }
  }
  EXPECT_EQ(asideCount, 1);
}

// Some editors start a file with the UTF-8 byte-order mark; JSON readers skip it, and so does
// the store: the progress is read, nothing is moved aside.
TEST_F(FileStoreTest, ALeadingByteOrderMarkIsSkipped) {
  std::ofstream(dir / "prefs.json") << "\xEF\xBB\xBF{\"CurrentLevel\": 6, \"Money\": 900}";
  engine::LogCapture log;
  engine::FileSettingsStore store(dir);
  EXPECT_EQ(store.GetInt("CurrentLevel"), 6);
  EXPECT_EQ(store.GetInt("Money"), 900);
  EXPECT_TRUE(store.MovedAside().empty());
  EXPECT_TRUE(log.Entries().empty());
  // Only at the very start: a mark anywhere else is text JSON does not allow there.
  std::ofstream(dir / "prefs.json") << "{\xEF\xBB\xBF\"CurrentLevel\": 6}";
  EXPECT_FALSE(engine::FileSettingsStore(dir).MovedAside().empty());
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
