/*
 * Checks that LoadStage turns a stage file and a conveyor layout into a stage description, or
 * throws a ContentError that says where the fault is. Tests on the shipped files take their
 * expected values from the layout's JSON, so they follow changes to it. The failure tests write a
 * changed copy of one file to the temp folder, load it with the untouched other file and search
 * the message for the file name and the place. The broken stages form a table in which an entry
 * holds one change and the text it must lead to.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/content_error.hpp"
#include "content/scene/stage_loader.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kScene = fs::path(BELTSCAN_ASSETS) / "scene";

// A file that cannot be opened reads as empty, and json::parse throws on empty input, so a wrong
// path fails the test instead of giving an empty layout.
json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

TEST(StageLoaderTest, ShippedStageFramesTheScannerWhereCasesWait) {
  const content::StageDescription stage =
      content::LoadStage(kScene / "stage.json", kScene / "game.json");
  // The layout's last scanner point is where a case waits for the player.
  const json layout = ReadJson(kScene / "game.json");
  // XRayLine holds the name of a line, which is then the key into "lines".
  const std::string scanner = layout["pathSettings"]["XRayLine"];
  const json& last = layout["lines"][scanner]["points"].back();
  const glm::vec3 waits(last["position"][0], last["position"][1], last["position"][2]);
  EXPECT_TRUE(stage.xRay.screen.Contains(waits));
  // The distance is measured on the floor, with the height left out. A focus off by 0.3 in x and
  // 0.3 in z is about 0.42 away and passes; 0.4 in both is about 0.57 and fails.
  EXPECT_LT(
      glm::length(glm::vec2(stage.xRay.focus.x, stage.xRay.focus.z) - glm::vec2(waits.x, waits.z)),
      0.5f);
  EXPECT_FALSE(stage.lights.empty());
  EXPECT_FALSE(stage.decor.empty());
}

TEST(StageLoaderTest, BeltsRunAlongEveryLineAndIntoTheNextLine) {
  const content::StageDescription stage =
      content::LoadStage(kScene / "stage.json", kScene / "game.json");
  const json layout = ReadJson(kScene / "game.json");
  size_t expected = 0;
  for (const auto& [name, line] : layout["lines"].items()) {
    // A line of n points has n - 1 stretches between them, and a next line adds one to join it.
    // Four points with a next line give 3 + 1 = 4 segments.
    expected += line["points"].size() - 1;
    // A last line may leave the field out or hold null; neither adds a joining belt.
    if (line.contains("nextLine") && line["nextLine"].is_string()) {
      ++expected;
    }
  }
  EXPECT_EQ(stage.belt.segments.size(), expected);
}

// The belts are laid from the conveyor's own reader, so a layout the conveyor cannot run stops
// the stage too, with the layout's file and place.
TEST(StageLoaderTest, BeltsFollowOnlyACheckedLayout) {
  json layout = ReadJson(kScene / "game.json");
  const std::string start = layout["pathSettings"]["StartLines"][0];
  layout["lines"][start]["nextLine"] = "NoSuchLine";
  // The process id keeps test processes running side by side from writing over each other's file.
  const fs::path file =
      fs::temp_directory_path() / ("beltscan-layout-" + std::to_string(getpid()) + ".json");
  // The unnamed stream closes at the end of this statement, so the file is complete before
  // LoadStage reads it.
  std::ofstream(file) << layout.dump();
  try {
    content::LoadStage(kScene / "stage.json", file);
    // Reached when nothing was thrown; without it a layout that loads would pass the test.
    ADD_FAILURE() << "loaded";
  } catch (const content::ContentError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(file.filename().string()), std::string::npos) << message;
    EXPECT_NE(message.find("NoSuchLine"), std::string::npos) << message;
  }
  fs::remove(file);
}

// One way to spoil a valid stage. The name goes into both the test's name and the temp file's
// name, so it must be unique and made of letters, digits or underscores. The place is searched for
// as part of the message, so a bare field name asks for less than a full sentence with the
// expected range.
struct BrokenStage {
  const char* name;
  std::function<void(json&)> change;
  const char* place;
};

class BrokenStageTest : public ::testing::TestWithParam<BrokenStage> {};

TEST_P(BrokenStageTest, StopsWithTheFileAndThePlace) {
  json stage = ReadJson(kScene / "stage.json");
  // The change works on a freshly read copy, so cases cannot affect one another or the shipped
  // file.
  GetParam().change(stage);
  const fs::path file = fs::temp_directory_path() /
                        ("beltscan-stage-" + std::to_string(getpid()) + GetParam().name + ".json");
  std::ofstream(file) << stage.dump();
  try {
    content::LoadStage(file, kScene / "game.json");
    ADD_FAILURE() << "loaded";
  } catch (const content::ContentError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(file.filename().string()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().place), std::string::npos) << message;
  }
  fs::remove(file);
}

// Cases that use an index count on the shipped stage being long enough: at least two lights and
// twelve decor entries. On a shorter array the JSON library's non-const operator[] would add nulls
// instead of failing, and the case would test something else. The place is where the loader
// reports the fault, not always the field that was changed: NearBeyondFar sets near to 200 and
// expects camera.far.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenStageTest,
    ::testing::Values(
        BrokenStage{"NoCamera", [](json& s) { s.erase("camera"); }, "camera"},
        BrokenStage{"LookAtItself",
                    [](json& s) { s["camera"]["lookAt"] = s["camera"]["position"]; },
                    "camera.lookAt"},
        BrokenStage{"NearBeyondFar", [](json& s) { s["camera"]["near"] = 200; }, "camera.far"},
        BrokenStage{"FlatBelt", [](json& s) { s["belt"]["width"] = 0; }, "belt"},
        BrokenStage{"UnknownLight", [](json& s) { s["lights"][0]["kind"] = "spot"; },
                    "lights[0].kind"},
        BrokenStage{"UnknownShape", [](json& s) { s["decor"][1]["shape"] = "torus"; },
                    "decor[1].shape"},
        BrokenStage{"UnknownShader", [](json& s) { s["decor"][0]["shader"] = "glass"; },
                    "decor[0].shader"},
        BrokenStage{"ScreenCameraOnTheFloor", [](json& s) { s["xRayScreen"]["height"] = 0; },
                    "xRayScreen.height"},
        BrokenStage{"ColourOfTwoChannels",
                    [](json& s) {
                      // The braced list becomes a JSON array of two numbers, too few for a colour.
                      s["decor"][0]["color"] = {1, 1};
                    },
                    "decor[0].color"},
        BrokenStage{"NoFieldOfView", [](json& s) { s["camera"]["fieldOfView"] = 0; },
                    "camera.fieldOfView: expected degrees above 0 and below 180"},
        BrokenStage{"StraightFieldOfView", [](json& s) { s["camera"]["fieldOfView"] = 180; },
                    "camera.fieldOfView: expected degrees above 0 and below 180"},
        BrokenStage{"NegativeFieldOfView", [](json& s) { s["camera"]["fieldOfView"] = -30; },
                    "camera.fieldOfView: expected degrees above 0 and below 180"},
        BrokenStage{"ScreenWithoutArea",
                    [](json& s) {
                      // One axis above 0 makes a line, not an area. A flat screen such as 2 by 0
                      // by 2.5 has two and meets the rule.
                      s["xRayScreen"]["size"] = {0, 0, 2.5};
                    },
                    "xRayScreen.size: expected sizes of 0 or more, above 0 in at least two axes"},
        BrokenStage{"ColourAboveOne",
                    [](json& s) {
                      // Just the first channel is out of range, so the message must point at index
                      // 0 and not at the colour as a whole.
                      s["camera"]["background"] = {2, 0, 0};
                    },
                    "camera.background[0]: expected a number from 0 to 1"},
        BrokenStage{"LightColourBelowZero", [](json& s) { s["lights"][1]["color"][2] = -0.5; },
                    "lights[1].color[2]: expected a number from 0 to 1"},
        BrokenStage{"GlossAboveOne", [](json& s) { s["decor"][2]["gloss"] = 3; },
                    "decor[2].gloss: expected a number from 0 to 1"},
        BrokenStage{"HugeTurn",
                    [](json& s) {
                      // A finite number, but far beyond the 3600 degrees allowed either way; the
                      // index in the message picks out the second axis.
                      s["decor"][11]["rotation"] = {0, 1e30, 0};
                    },
                    "decor[11].rotation[1]: expected a number from -3600 to 3600"},
        BrokenStage{"TooMuchDecor",
                    [](json& s) {
                      // Fills up with copies of a valid entry to 257, one over the limit, so the
                      // count is the one thing wrong.
                      while (s["decor"].size() < 257) {
                        s["decor"].push_back(s["decor"][0]);
                      }
                    },
                    "decor: expected at most 256 entries, not 257"},
        BrokenStage{"MisspeltDecorKey", [](json& s) { s["decor"][3]["GLOSS"] = 0.5; },
                    "decor[3].GLOSS: unknown field; did you mean \"gloss\"?"},
        BrokenStage{"MisspeltCameraKey", [](json& s) { s["camera"]["fov"] = 40; },
                    "camera.fov: unknown field"},
        BrokenStage{"MisspeltLightKey", [](json& s) { s["lights"][0]["intensty"] = 1; },
                    "lights[0].intensty: unknown field; did you mean \"intensity\"?"},
        BrokenStage{"MisspeltBeltKey", [](json& s) { s["belt"]["widht"] = 1; },
                    "belt.widht: unknown field; did you mean \"width\"?"},
        BrokenStage{"UnknownRootKey", [](json& s) { s["sky"] = 1; }, "sky: unknown field"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
