#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

TEST(FlatJsonTest, RejectsWhatTheStoreCannotHold) {
  for (const char* text : {"[1]", "{\"a\": 1.5}", "{\"a\": 99999999999}", "{\"a\": true}",
                           "{\"a\": 1,}", "{\"a\": 1} x"}) {
    std::string error;
    EXPECT_FALSE(engine::ParseFlatJsonObject(text, error)) << text;
    EXPECT_NE(error.find("line 1"), std::string::npos) << text;
  }
}

}  // namespace
