/*
 * Loads the game configuration from a throwaway copy of the shipped config folder, so that a test
 * may overwrite or delete files without touching the assets. The shipped numbers are checked as a
 * difficulty curve that rises from level to level. Broken files are written over the copy one at a
 * time, and the text of the thrown ContentError has to name the file and the place in it. The last
 * test loads an unchanged file with a lookup that knows no material, which turns a name in it into
 * an error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/config/configuration.hpp"
#include "content/content_error.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(BELTSCAN_ASSETS);

class ConfigurationLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the name of the running test, so tests of this fixture that run in
    // parallel processes do not share one.
    dir = fs::temp_directory_path() /
          (std::string("beltscan-config-") +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Without this, fs::copy would fail on files that are already there, since the recursive
    // option alone does not overwrite. It also lets SetUp run more than once in a test.
    fs::remove_all(dir);
    fs::copy(kShipped / "config", dir, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dir); }

  void Write(const char* file, const std::string& text) { std::ofstream(dir / file) << text; }

  // Loads the folder and returns the error message, or "" when it loaded.
  std::string LoadError() {
    try {
      content::LoadConfiguration(dir);
    } catch (const content::ContentError& e) {
      return e.what();
    }
    return "";
  }

  fs::path dir;
};

TEST_F(ConfigurationLoaderTest, ShippedConfigurationRampsUp) {
  const content::Configuration c = content::LoadConfiguration(dir);
  const auto& levels = c.levels->Levels;
  // An assertion rather than an expectation, because front() below needs a level.
  ASSERT_GE(levels.size(), 30u);
  EXPECT_LE(levels.front().Time.Max, 60.0f);
  for (size_t i = 1; i < levels.size(); ++i) {
    EXPECT_GT(levels[i].Time.Min, levels[i - 1].Time.Min) << i;
    EXPECT_GT(levels[i].Speed.Min, levels[i - 1].Speed.Min) << i;
    EXPECT_LT(levels[i].BoxDistance.Min, levels[i - 1].BoxDistance.Min) << i;
    EXPECT_GE(levels[i].OutlawTypesCount.Max, levels[i - 1].OutlawTypesCount.Max) << i;
    EXPECT_LE(levels[i].OutlawTypesCount.Max, 5) << "the hint panel shows five pictures";
    // A level that forbids more types may hold fewer outlawed cases; any other never does.
    const auto types = [](const Game::LevelSettings& l) {
      return l.OutlawTypesCount.Min + l.OutlawTypesCount.Max;
    };
    // Min + Max is the measure of how many types a level forbids: ranges 1 to 3 and 2 to 2 both
    // give 4, and only neighbours with equal sums have their chances compared.
    if (types(levels[i]) == types(levels[i - 1])) {
      EXPECT_GE(levels[i].OutlawChance.Min, levels[i - 1].OutlawChance.Min) << i;
    }
  }
  const auto& types = c.itemTypes->ItemTypes;
  ASSERT_GE(types.size(), 12u);
  int forbiddable = 0;
  int unlockedLater = 0;
  for (const auto& t : types) {
    forbiddable += t.canBeForbidden ? 1 : 0;
    // The whole condition is evaluated before the ?:, so this counts types refused for 0 but
    // allowed for 7.
    unlockedLater += !t.CanUse(0) && t.CanUse(7) ? 1 : 0;
  }
  EXPECT_GE(forbiddable, 6);
  EXPECT_GT(unlockedLater, 0);
  EXPECT_GE(c.boxes->BoxSettings.size(), 3u);
  EXPECT_FLOAT_EQ(c.truck->UnloadingTime, 3.0f);
}

TEST_F(ConfigurationLoaderTest, BadFilesAreNamedWithTheirPlace) {
  struct Case {
    const char* file;
    std::string text;
    // Looked for anywhere in the message, so the folder before it and any words after it are free.
    std::string expected;
  };
  const Case cases[] = {
      {"truck.json", "{\n  \"UnloadingTime\": 3,\n  \"UnloadingDelay\": ,\n}",
       "truck.json: line 3, column 21"},
      {"truck.json", R"({"UnloadingTime": 3, "UnloadingDelay": 0.5, "IntervalTime": 10,
           "AnimationSpeed": 0.8, "Speed": 1})",
       "truck.json: Speed: unknown field"},
      {"truck.json",
       R"({"UnloadingTime": "3", "UnloadingDelay": 0.5, "IntervalTime": 10, "AnimationSpeed": 1})",
       "truck.json: UnloadingTime: expected a number"},
      {"levels.json",
       R"({"Levels": [{"Time": {"Min": 5, "Max": 1}}], "SuccessTimeout": 1, "FailTimeout": 1,
           "SuccessPoints": 1, "FailPoints": 1})",
       "levels.json: Levels[0].Time: Min 5.000000 exceeds Max 1.000000"},
      {"levels.json",
       R"({"Levels": [], "SuccessTimeout": 1, "FailTimeout": 1, "SuccessPoints": 1, "FailPoints": 1})",
       "levels.json: Levels: expected at least one level"},
      {"item_types.json",
       R"({"ItemTypes": [{"Name": "A", "HintImage": "a", "Templates": ["a"], "canBeForbidden": 1,
           "levelRule": "AllLevels", "levels": []}]})",
       "item_types.json: ItemTypes[0].canBeForbidden: expected true or false"},
      {"item_types.json",
       R"({"ItemTypes": [{"Name": "A", "HintImage": "a", "Templates": ["a"], "canBeForbidden": true,
           "levelRule": "Sometimes", "levels": []}]})",
       "item_types.json: ItemTypes[0].levelRule: expected one of"},
  };
  for (const Case& c : cases) {
    // Restores every file, so that the fault left by the case before cannot be the one reported.
    SetUp();
    Write(c.file, c.text);
    const std::string error = LoadError();
    EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
  }
  SetUp();
  fs::remove(dir / "boxes.json");
  EXPECT_NE(LoadError().find("boxes.json: cannot read: No such file or directory"),
            std::string::npos);
}

TEST_F(ConfigurationLoaderTest, UnknownNamesAreErrorsWhenALookupIsGiven) {
  content::AssetLookup lookup;
  lookup.material = [](const std::string&) { return std::shared_ptr<engine::Material>(); };
  try {
    // The first test loads the same file without a lookup, so only the lookup can make this fail.
    content::LoadItemTypes(dir / "item_types.json", lookup);
    FAIL() << "expected an error";
  } catch (const content::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("XRayMaterial: no material named \"xray_item\""),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
