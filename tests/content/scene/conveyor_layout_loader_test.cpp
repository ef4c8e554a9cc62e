/*
 * Loads the shipped conveyor layout and checks the lines built from it, then breaks copies of that
 * layout one rule at a time and checks the error text. The error cases share one parameterised
 * test: a change function edits the parsed JSON, which is written to a temporary file, loaded and
 * removed again. Most changes reach into fixed lines and point indexes, so the table has to follow
 * the shipped layout when lines or points are added or reordered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/content_error.hpp"
#include "content/scene/conveyor_builder.hpp"
#include "content/scene/conveyor_layout_loader.hpp"
#include "engine/engine.hpp"
#include "game/conveyor/conveyor_line.hpp"
#include "game/conveyor/path_point.hpp"
#include "game/conveyor/path_settings.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kShipped = fs::path(BELTSCAN_ASSETS) / "scene" / "game.json";

// Returns a separate copy for each case, so a change function may edit it freely.
json Shipped() {
  std::ifstream in(kShipped);
  return json::parse(in);
}

// Names the file after the running test, so it may only be called inside one. A parameterised test
// has a slash in its name, as in "NamesTheFileTheLineAndThePoint/PointsTooClose", and the slash
// becomes a dash because it would otherwise be read as a folder that does not exist.
fs::path Write(const std::string& text) {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '-');
  const fs::path file = fs::temp_directory_path() / ("beltscan-layout-" + name + ".json");
  std::ofstream(file) << text;
  return file;
}

// The error message of loading text, or "" when it loaded.
std::string LoadError(const std::string& text) {
  const fs::path file = Write(text);
  std::string message;
  try {
    // The loaded layout is dropped, since only the error matters here.
    content::LoadConveyorLayout(file);
  } catch (const content::ContentError& e) {
    message = e.what();
  }
  fs::remove(file);
  return message;
}

TEST(ConveyorLayoutLoaderTest, TheShippedLayoutBuildsLinkedLinesAndTheirRoles) {
  const content::ConveyorLayout layout = content::LoadConveyorLayout(kShipped);
  engine::Engine engine;
  Game::PathSettings& paths = content::BuildConveyor(engine, layout);
  ASSERT_TRUE(paths.XRayLine);
  ASSERT_EQ(paths.StartLines.size(), 2u);
  EXPECT_EQ(paths.Lines.size(), layout.lines.size());
  const Game::ConveyorLine& scanner = *paths.XRayLine;
  // The scanner line has no successor: a case waits at its last point, and the accept and deny
  // lines are separate roles.
  EXPECT_EQ(scanner.nextLine, nullptr);
  EXPECT_EQ(scanner.points.back()->State(), Game::ConveyorObjectState::AwaitPlayer);
  EXPECT_EQ(paths.AcceptLine->points.back()->State(), Game::ConveyorObjectState::Accept);
  EXPECT_EQ(paths.DenyLine->points.back()->State(), Game::ConveyorObjectState::Deny);
  // Accepted cases leave to the left of the screen, denied ones to the right. The camera looks
  // back along the conveyor (towards -z), and the axes are left-handed, so screen left is +x.
  EXPECT_GT(paths.AcceptLine->points.back()->Position().x, 0.0f);
  EXPECT_LT(paths.DenyLine->points.back()->Position().x, 0.0f);
  for (const auto& start : paths.StartLines) {
    EXPECT_TRUE(start->nextLine);
  }
  for (const auto& line : paths.Lines) {
    // Writing i + 1 < size() avoids size() - 1, which would wrap around to a huge number on an
    // empty line.
    for (size_t i = 0; i + 1 < line->points.size(); ++i) {
      EXPECT_EQ(line->points[i]->NextPoint(), line->points[i + 1].Get());
    }
    // Point links end with their line, even where that line has a next line. The step to the next
    // line goes through nextLine.
    EXPECT_EQ(line->points.back()->NextPoint(), nullptr);
  }
  // The game object carries the line's name from the layout, which leads back to the description
  // it was built from.
  const auto& first = layout.Find(paths.StartLines[0]->GetGameObject().Name())->points[0];
  EXPECT_EQ(paths.StartLines[0]->StartPoint()->Position(), first.position);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The message is a piece of the expected error and not the whole text.
struct Broken {
  const char* name;
  std::function<void(json&)> change;
  const char* message;
};

class ConveyorLayoutErrorTest : public ::testing::TestWithParam<Broken> {};

// The edited layout takes the same route as a real file, so both the file's name and the place of
// the error can be expected in the message.
TEST_P(ConveyorLayoutErrorTest, NamesTheFileTheLineAndThePoint) {
  json layout = Shipped();
  GetParam().change(layout);
  const std::string message = LoadError(layout.dump(2));
  EXPECT_NE(message.find("beltscan-layout-"), std::string::npos) << message;
  EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
}

// Returns a reference into the document, so assignments through it change the layout itself. A
// line name that does not exist would be added by operator[] without an error, so the names in the
// table must match the file exactly.
json& Points(json& j, const char* line) {
  return j["lines"][line]["points"];
}

// The indexes in the messages come from the shipped lists. Lines holds six names, so a second
// "Queue" is reported as Lines[6], and erasing Lines[1] takes out "Deny". The cases with a
// misspelt key test that the loader refuses fields it does not know, and where a known name is
// close it must suggest it, as "nextLine" for "nextline".
INSTANTIATE_TEST_SUITE_P(
    Layouts, ConveyorLayoutErrorTest,
    ::testing::Values(
        Broken{"StartLineWithOnePoint",
               [](json& j) {
                 // After the first erase the later points move up, so erasing index 1 twice turns
                 // three points into one, which is too few for a start line.
                 Points(j, "StartLeft").erase(1);
                 Points(j, "StartLeft").erase(1);
               },
               "lines.StartLeft.points: a start line needs at least two points"},
        Broken{"LineWithoutPoints", [](json& j) { Points(j, "Queue") = json::array(); },
               "lines.Queue.points: a line needs at least one point"},
        Broken{"PointsTooClose",
               [](json& j) {
                 // Moves the point to less than 1e-5 from the one before it. The number depends on
                 // where the shipped point 0 lies and has to change along with it.
                 Points(j, "Scanner")[1]["position"] = {0, 0, -2.600004};
               },
               "lines.Scanner.points[1]: this point and the one before it lie within 1e-5"},
        Broken{"HandOverOntoTheSamePlace",
               [](json& j) {
                 // The last point of Queue takes the position of the first point of Scanner, so
                 // the way between the two lines has no length. The error names the point on the
                 // line that hands over.
                 Points(j, "Queue")[1]["position"] = Points(j, "Scanner")[0]["position"];
               },
               "lines.Queue.points[1]: the last point and the first point of line \"Scanner\""},
        Broken{
            "ExitStartsWhereTheScannerEnds",
            [](json& j) { Points(j, "Deny")[0]["position"] = Points(j, "Scanner")[2]["position"]; },
            "lines.Scanner.points[2]: the last point and the first point of line \"Deny\""},
        Broken{"ScannerEndsWithoutAwaitPlayer",
               [](json& j) { Points(j, "Scanner")[2]["state"] = "InQueue"; },
               "lines.Scanner.points[2].state: the scanner line must end in a point of state "
               "AwaitPlayer"},
        Broken{"NoAwaitXRayOnTheWay", [](json& j) { Points(j, "Scanner")[1]["state"] = "InQueue"; },
               "lines.StartLeft: no point on the way from this start line to the scanner's "
               "waiting point has state AwaitXRay"},
        Broken{"AcceptEndsOtherwise", [](json& j) { Points(j, "Accept")[2]["state"] = "Deny"; },
               "lines.Accept.points[2].state: the accept line must end in a point of state Accept"},
        Broken{"DenyEndsOtherwise", [](json& j) { Points(j, "Deny")[2]["state"] = "Accept"; },
               "lines.Deny.points[2].state: the deny line must end in a point of state Deny"},
        Broken{"ScannerWithANextLine",
               [](json& j) { j["lines"]["Scanner"]["nextLine"] = "Accept"; },
               "lines.Scanner.nextLine: the scanner line hands no case on by itself"},
        Broken{"UnknownNextLine", [](json& j) { j["lines"]["Queue"]["nextLine"] = "Nowhere"; },
               "lines.Queue.nextLine: no line named \"Nowhere\""},
        Broken{"UnknownStartLine", [](json& j) { j["pathSettings"]["StartLines"][1] = "Side"; },
               "pathSettings.StartLines[1]: no line named \"Side\""},
        Broken{"DenyLineNotStepped", [](json& j) { j["pathSettings"]["Lines"].erase(1); },
               "pathSettings.Lines: must list the deny line \"Deny\""},
        Broken{"LineSteppedTwice", [](json& j) { j["pathSettings"]["Lines"].push_back("Queue"); },
               "pathSettings.Lines[6]: line \"Queue\" is listed twice"},
        Broken{"LinesInACircle", [](json& j) { j["lines"]["Queue"]["nextLine"] = "StartLeft"; },
               "the lines run in a circle: Queue -> StartLeft -> Queue"},
        Broken{"StartLineLeadingNowhere",
               [](json& j) { j["lines"]["StartRight"]["nextLine"] = nullptr; },
               "lines.StartRight.nextLine: cases placed on this start line never reach the scanner "
               "line \"Scanner\""},
        Broken{"UnknownState", [](json& j) { Points(j, "Queue")[0]["state"] = "Waiting"; },
               "lines.Queue.points[0].state: expected one of InQueue, AwaitXRay, AwaitPlayer, "
               "Accept, Deny, not \"Waiting\""},
        Broken{"PositionNotAVector", [](json& j) { Points(j, "Deny")[1]["position"] = "right"; },
               "lines.Deny.points[1].position"},
        Broken{"MissingRole", [](json& j) { j["pathSettings"].erase("XRayLine"); },
               "pathSettings.XRayLine: missing field"},
        Broken{"ExitLineLeadingToTheOtherExit",
               [](json& j) { j["lines"]["Accept"]["nextLine"] = "Deny"; },
               "lines.Accept.nextLine: the exit line \"Accept\" leads on to \"Deny\""},
        Broken{"ExitLineLeadingBackToTheScanner",
               [](json& j) { j["lines"]["Deny"]["nextLine"] = "Scanner"; },
               "lines.Deny.nextLine: the exit line \"Deny\" leads on to \"Scanner\""},
        Broken{"MisspeltLineKey",
               [](json& j) { j["lines"]["Queue"]["nextline"] = j["lines"]["Queue"]["nextLine"]; },
               "lines.Queue.nextline: unknown field; did you mean \"nextLine\"?"},
        Broken{"MisspeltPointKey",
               [](json& j) {
                 // The correct "position" stays in place, so the unknown key is the only thing
                 // wrong and no missing field gets in the way.
                 Points(j, "Queue")[0]["postion"] = {0, 0, 0};
               },
               "lines.Queue.points[0].postion: unknown field; did you mean \"position\"?"},
        Broken{"MisspeltRoleKey", [](json& j) { j["pathSettings"]["StartLine"] = json::array(); },
               "pathSettings.StartLine: unknown field; did you mean \"StartLines\"?"},
        Broken{"UnknownRootKey", [](json& j) { j["camera"] = json::object(); },
               "camera: unknown field"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConveyorLayoutLoaderTest, ASyntaxErrorNamesLineAndColumn) {
  const std::string message = LoadError("{\n  \"lines\": {\n    \"Queue\": [,]\n}");
  EXPECT_NE(message.find("line 3, column"), std::string::npos) << message;
}

}  // namespace
