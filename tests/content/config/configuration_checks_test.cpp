/*
 * Loads changed copies of the shipped config folder through LoadConfiguration and checks which
 * values it refuses and which it accepts. Two tables drive most of it: a Rejected row pairs a
 * change with text the error must contain, an Accepted row pairs one with a check on the loaded
 * configuration. Each row starts from a new copy, so changes never add up. A separate test edits
 * the raw text, for a number that JSON values in memory cannot hold.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/config/configuration.hpp"
#include "content/content_error.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kShipped = fs::path(BELTSCAN_ASSETS);

// The shipped configuration with one file changed.
class ConfigurationChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the folder, so the tests of this fixture do not share a
    // copy.
    dir = fs::temp_directory_path() /
          (std::string("beltscan-config-checks-") +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Reset();
  }
  void TearDown() override { fs::remove_all(dir); }
  void Reset() {
    fs::remove_all(dir);
    fs::copy(kShipped / "config", dir, fs::copy_options::recursive);
  }
  void Change(const std::string& file, const std::function<void(json&)>& change) {
    std::ifstream in(dir / file);
    json root = json::parse(in);
    // Closed before the same file is opened for writing below. That second stream is a temporary,
    // flushed and closed by the end of its statement, so a load right after sees the whole file.
    in.close();
    change(root);
    std::ofstream(dir / file) << root.dump(2);
  }
  // An empty result means the configuration loaded. In the refusal tests that fails by itself,
  // since no expected text is found in it. Only ContentError is turned into text; other exceptions
  // pass through to the test.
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

struct Rejected {
  const char* what;
  const char* file;
  std::function<void(json&)> change;
  const char* expected;
};

// Values that leave no playable or visible game, numbers outside their field's type and keys
// nobody reads are errors naming the file, the field and its line.
TEST_F(ConfigurationChecksTest, DataThatWouldPlayWronglyIsRefusedByName) {
  // Several rows sit just past a limit: 2147483648 is one more than a 32-bit whole number holds,
  // and 1e39 is above the largest float, about 3.4e38, though a double still holds it. The
  // misspelt keys are added beside the correct ones, so it is the unknown name that is refused,
  // not a missing field.
  const Rejected cases[] = {
      {"no item types", "item_types.json", [](json& j) { j["ItemTypes"] = json::array(); },
       "item_types.json: ItemTypes: expected at least one item type"},
      {"no time", "levels.json", [](json& j) { j["Levels"][1]["Time"]["Min"] = 0; },
       "levels.json: Levels[1].Time.Min: expected a number above 0"},
      {"a clock that cannot count frames", "levels.json",
       [](json& j) {
         // Min is fine and only Max reaches the limit, so the error has to name Time.Max. The
         // limit itself is already refused; the accepted cases below load 262143.9.
         j["Levels"][3]["Time"] = {{"Min", 60}, {"Max", 262144}};
       },
       "levels.json: Levels[3].Time.Max: expected below 262144 seconds"},
      {"no speed", "levels.json", [](json& j) { j["Levels"][0]["Speed"]["Min"] = -1; },
       "levels.json: Levels[0].Speed.Min: expected a number above 0"},
      {"no gap", "levels.json", [](json& j) { j["Levels"][2]["BoxDistance"]["Min"] = 0; },
       "levels.json: Levels[2].BoxDistance.Min: expected a number above 0"},
      {"unsigned overflow", "levels.json",
       [](json& j) { j["SuccessPoints"] = 18446744073709551615ull; },
       "levels.json: SuccessPoints: expected a whole number that fits 32 bits (line"},
      {"above 32 bits", "levels.json",
       [](json& j) { j["Levels"][0]["OutlawTypesCount"]["Max"] = 2147483648ll; },
       "levels.json: Levels[0].OutlawTypesCount.Max: expected a whole number that fits 32 bits"},
      {"above a float", "truck.json", [](json& j) { j["IntervalTime"] = 1e39; },
       "truck.json: IntervalTime: expected a finite number"},
      {"colour", "boxes.json", [](json& j) { j["BoxSettings"][0]["Colors"][0][1] = 1.5; },
       "boxes.json: BoxSettings[0].Colors[0][1]: expected a number from 0 to 1"},
      {"huge turn", "boxes.json",
       [](json& j) {
         // Both numbers fit a float, so it is the range of turns that refuses them, and the error
         // names the first one, Rotation[0].
         j["Rotation"] = {-3e38, 3e38};
       },
       "boxes.json: Rotation[0]: expected a number from -3600 to 3600"},
      {"huge item turn", "case_fill.json", [](json& j) { j["maxRotation"][1] = 1e20; },
       "case_fill.json: maxRotation[1]: expected a number from -3600 to 3600"},
      {"misspelt root key", "levels.json", [](json& j) { j["SucessPoints"] = 3; },
       "levels.json: SucessPoints: unknown field; did you mean \"SuccessPoints\"?"},
      {"misspelt level key", "levels.json", [](json& j) { j["Levels"][0]["speed"] = 1; },
       "levels.json: Levels[0].speed: unknown field; did you mean \"Speed\"?"},
      {"misspelt range key", "levels.json", [](json& j) { j["Levels"][0]["Time"]["Mx"] = 1; },
       "levels.json: Levels[0].Time.Mx: unknown field; did you mean \"Max\"?"},
      {"misspelt type key", "item_types.json",
       [](json& j) { j["ItemTypes"][3]["Template"] = json::array(); },
       "item_types.json: ItemTypes[3].Template: unknown field; did you mean \"Templates\"?"},
      {"misspelt box key", "boxes.json", [](json& j) { j["BoxSettings"][1]["Colours"] = 1; },
       "boxes.json: BoxSettings[1].Colours: unknown field; did you mean \"Colors\"?"},
      {"unknown truck key", "truck.json", [](json& j) { j["Wheels"] = 4; },
       "truck.json: Wheels: unknown field"},
      {"misspelt fill key", "case_fill.json",
       [](json& j) {
         j["Border"] = {0, 0, 0};
       },
       "case_fill.json: Border: unknown field; did you mean \"border\"?"},
  };
  for (const Rejected& c : cases) {
    Reset();
    Change(c.file, c.change);
    const std::string error = LoadError();
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": got: " << error;
    // Checked apart from the expected text, so a row that leaves the line out still requires one.
    EXPECT_NE(error.find("(line "), std::string::npos) << c.what << ": got: " << error;
  }
}

// 1e400 is beyond even a double, whose largest value is about 1.8e308. Change could not write it,
// as the number would be infinite before it reached the file, so the text is edited directly.
TEST_F(ConfigurationChecksTest, ANumberTooLargeForAnyFieldIsNamedWithItsPlace) {
  std::ifstream in(dir / "levels.json");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  in.close();
  // The 17 skips the key with its quotes, colon and space, so at points to the first digit. The
  // number ends at the next comma, line break or closing brace.
  const size_t at = text.find("\"SuccessPoints\": ") + 17;
  text.replace(at, text.find_first_of(",\n}", at) - at, "1e400");
  std::ofstream(dir / "levels.json") << text;
  // Lines count from 1. The edit left everything before at untouched, so the breaks up to there
  // give the line of the new number.
  int line = 1;
  for (size_t i = 0; i < at; ++i) {
    line += text[i] == '\n';
  }
  const std::string error = LoadError();
  EXPECT_NE(error.find("levels.json: line " + std::to_string(line) + ", column"), std::string::npos)
      << error;
  EXPECT_NE(error.find("SuccessPoints: a number too large"), std::string::npos) << error;
}

struct Accepted {
  const char* what;
  const char* file;
  std::function<void(json&)> change;
  // Gets the configuration as a reference to a temporary, valid only during the call.
  std::function<void(const content::Configuration&)> check;
};

// What only changes the balance, and what the configuration's own rules leave open, loads.
TEST_F(ConfigurationChecksTest, WhatTheSeedAcceptsLoads) {
  const Accepted cases[] = {
      {"outlaw chance above 1", "levels.json",
       [](json& j) {
         j["Levels"][0]["OutlawChance"] = {{"Min", 1.5}, {"Max", 2}};
       },
       [](const content::Configuration& c) {
         EXPECT_FLOAT_EQ(c.levels->Levels[0].OutlawChance.Max, 2.0f);
       }},
      {"the longest level", "levels.json",
       [](json& j) {
         // As a float this becomes 262143.90625, still below the limit of 262144.
         j["Levels"][3]["Time"] = {{"Min", 262143.9}, {"Max", 262143.9}};
       },
       [](const content::Configuration& c) {
         EXPECT_FLOAT_EQ(c.levels->Levels[3].Time.Max, 262143.9f);
       }},
      {"truck field left out", "truck.json", [](json& j) { j.erase("AnimationSpeed"); },
       [](const content::Configuration& c) {
         // The field left out falls back to 0.8. The next row empties the whole object and so pins
         // the fallback of all four fields.
         EXPECT_FLOAT_EQ(c.truck->AnimationSpeed, 0.8f);
         EXPECT_FLOAT_EQ(c.truck->UnloadingTime, 3.0f);
       }},
      {"every truck field left out", "truck.json", [](json& j) { j = json::object(); },
       [](const content::Configuration& c) {
         EXPECT_FLOAT_EQ(c.truck->UnloadingTime, 3.0f);
         EXPECT_FLOAT_EQ(c.truck->UnloadingDelay, 0.5f);
         EXPECT_FLOAT_EQ(c.truck->IntervalTime, 10.0f);
         EXPECT_FLOAT_EQ(c.truck->AnimationSpeed, 0.8f);
       }},
      {"levels left out on all levels", "item_types.json",
       [](json& j) {
         // Makes sure the shipped entry still has the rule this row is about. If not, the row
         // fails here and the list stays in place.
         ASSERT_EQ(j["ItemTypes"][0]["levelRule"], "AllLevels");
         j["ItemTypes"][0].erase("levels");
       },
       [](const content::Configuration& c) {
         EXPECT_TRUE(c.itemTypes->ItemTypes[0].levels.empty());
         EXPECT_TRUE(c.itemTypes->ItemTypes[0].CanUse(5));
       }},
      {"rotation x above y", "boxes.json",
       [](json& j) {
         j["Rotation"] = {12, -12};
       },
       [](const content::Configuration& c) {
         // The pair is kept as written, neither sorted nor refused, even though x is the larger.
         EXPECT_FLOAT_EQ(c.boxes->Rotation.x, 12.0f);
         EXPECT_FLOAT_EQ(c.boxes->Rotation.y, -12.0f);
       }},
  };
  for (const Accepted& c : cases) {
    Reset();
    Change(c.file, c.change);
    try {
      c.check(content::LoadConfiguration(dir));
    } catch (const content::ContentError& e) {
      // Recorded as a failure without leaving the loop, so the remaining rows still run.
      ADD_FAILURE() << c.what << ": " << e.what();
    }
  }
  // A rule that reads its list still needs it.
  Reset();
  // The same missing list that loads under AllLevels is an error under UnlockLevel, so whether
  // levels may be left out depends on levelRule.
  Change("item_types.json", [](json& j) {
    j["ItemTypes"][0]["levelRule"] = "UnlockLevel";
    j["ItemTypes"][0].erase("levels");
  });
  EXPECT_NE(LoadError().find("ItemTypes[0].levels: missing field"), std::string::npos);
}

}  // namespace
