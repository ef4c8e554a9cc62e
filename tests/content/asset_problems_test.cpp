/*
 * Damages a copy of the shipped assets in one way at a time and checks what the content reader
 * reports. Json, Text and Replace build Change functions that edit parsed JSON, edit raw text or
 * swap a file for something else. For each mutation the test restores the copy, applies the
 * change, reads all the content with a new engine and looks for the expected lines among the
 * errors. A second test checks that extreme values which only shift the balance give neither
 * errors nor warnings.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/content_error.hpp"
#include "content/scene/game_content.hpp"
#include "engine/engine.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Binary mode hands the bytes over unaltered, so an edit made through Text changes nothing but the
// part it replaces.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// A copy of the shipped assets that a case changes, and what reading it reports.
class AssetProblemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test processes that run at the same time out of each other's
    // folders. Only the name is set here; Reset makes the copy.
    dir = fs::temp_directory_path() / ("beltscan-asset-problems-" + std::to_string(getpid()));
  }
  void TearDown() override { fs::remove_all(dir); }
  void Reset() {
    // The old copy has to go first: a recursive copy without an overwrite option fails on files
    // that already exist. Links are removed themselves, not followed, so the one to /dev/zero
    // leaves the device alone.
    fs::remove_all(dir);
    fs::copy(BELTSCAN_ASSETS, dir, fs::copy_options::recursive);
  }
  // Each check builds its own engine, so nothing loaded for one mutation can hide the damage of
  // the next. Its resource root lies in the copy as well, which is how the broken English.csv
  // comes to be read. The report is returned by value and outlives the engine.
  content::ContentReport Check() {
    engine::EngineOptions options;
    options.resourcesRoot = dir / "Resources";
    engine::Engine engine(std::move(options));
    content::ContentReport report;
    content::ReadGameContent(engine, dir, report);
    return report;
  }
  fs::path dir;
};

using Change = std::function<void(const fs::path&)>;

// For damage that is still valid JSON. The file is written anew with two spaces of indent and its
// keys sorted, so line numbers differ from the shipped file; most cases therefore expect just
// "(line" without a number. The file name is captured as a bare pointer, so pass a string literal.
Change Json(const char* file, std::function<void(json&)> change) {
  return [file, change](const fs::path& dir) {
    json root = json::parse(Read(dir / file));
    change(root);
    std::ofstream(dir / file, std::ios::trunc) << root.dump(2);
  };
}

// Replaces the first from in the file's text with to.
Change Text(const char* file, std::string from, std::string to) {
  return [file, from, to](const fs::path& dir) {
    std::string text = Read(dir / file);
    const size_t at = text.find(from);
    // Stops a case whose text has gone from the assets. The assertion leaves only this lambda, so
    // the test goes on to read the unchanged copy and reports its missing errors as well.
    ASSERT_NE(at, std::string::npos) << file << " has no " << from;
    text.replace(at, from.size(), to);
    std::ofstream(dir / file, std::ios::trunc) << text;
  };
}

// For damage to the file itself instead of its content. The old file is removed first because a
// FIFO, a folder or a link cannot be made under a name in use; a make that does nothing leaves the
// file missing. A link whose target is its own file name resolves to itself, which gives the link
// loop.
Change Replace(const char* file, std::function<void(const fs::path&)> make) {
  return [file, make](const fs::path& dir) {
    fs::remove(dir / file);
    make(dir / file);
  };
}

struct Mutation {
  const char* what;
  Change change;
  // Each must begin one line of the errors (after the folder): the file, the place, the reason.
  std::vector<std::string> expected;
};

TEST_F(AssetProblemsTest, EachMutationIsRefusedNamingFilePlaceAndReason) {
  const std::string address(200000, 'a');
  const Mutation cases[] = {
      {"a key twice",
       Text("config/levels.json", "\"SuccessPoints\": 10,",
            "\"SuccessPoints\": 10,\n  \"SuccessPoints\": 1000,"),
       {"config/levels.json: SuccessPoints: the key \"SuccessPoints\" stands twice in one "
        "object, "
        "first on line 906 (line 907)"}},
      {"a nested key twice in a model",
       Text("models/boxes/suitcase.json", "\"Parts\": [", "\"Parts\": [], \"Parts\": ["),
       {"models/boxes/suitcase.json: Parts: the key \"Parts\" stands twice"}},
      {"every key of a file",
       Json("config/levels.json",
            [](json& j) {
              j["SucessPoints"] = 1;
              // Keys are case-sensitive: this adds a second field next to "Speed" instead of
              // changing it. All three slips of this case must be reported from a single read.
              j["Levels"][4]["speed"] = 1;
              j["FailTimeout"] = -1;
            }),
       {"config/levels.json: FailTimeout: expected 0 or more: a timer cannot wait",
        "config/levels.json: Levels[4].speed: unknown field; did you mean \"Speed\"? (line",
        "config/levels.json: SucessPoints: unknown field; did you mean \"SuccessPoints\"? "
        "(line"}},
      {"a level that ends at once",
       Json("config/levels.json",
            [](json& j) {
              j["Levels"][2]["Time"] = {{"Min", 2}, {"Max", 3}};
              // The first case has 6 units to travel, so at 0.5 it needs 6 / 0.5 = 12 s, far more
              // than the 2 s of Time.Min. The same distance gives 1.88 s at speed 3.2 and 6e+06 s
              // at 1e-6 in the cases below.
              j["Levels"][2]["Speed"] = {{"Min", 0.5}, {"Max", 0.6}};
            }),
       {"config/levels.json: Levels[2]: level 3: the first case needs 12 s to reach the "
        "scanner "
        "at "
        "Speed.Min 0.5, Time.Min is 2 (line"}},
      {"a tiny time",
       Json("config/levels.json", [](json& j) { j["Levels"][0]["Time"]["Min"] = 1e-45; }),
       {"config/levels.json: Levels[0]: level 1: the first case needs 1.88 s to reach the "
        "scanner at "
        "Speed.Min 3.2, Time.Min is 1.4013e-45"}},
      {"a crawling belt",
       Json("config/levels.json", [](json& j) { j["Levels"][7]["Speed"]["Min"] = 1e-6; }),
       {"config/levels.json: Levels[7]: level 8: the first case needs 6e+06 s"}},
      {"a queue point far away",
       Json("scene/game.json",
            [](json& j) { j["lines"]["Queue"]["points"][0]["position"][0] = 1e8; }),
       {"config/levels.json: Levels[0]: level 1: the first case needs 3.12e+07 s",
        "config/levels.json: Levels[7]: level 8: the first case needs 2.82e+07 s"}},
      {"a negative wait",
       Json("config/levels.json", [](json& j) { j["SuccessTimeout"] = -0.5; }),
       {"config/levels.json: SuccessTimeout: expected 0 or more: a timer cannot wait a "
        "negative "
        "time (line"}},
      {"truck timers",
       Json("config/truck.json",
            [](json& j) {
              // Zero is refused here as well as a negative number, unlike FailTimeout and
              // SuccessTimeout, whose errors ask for 0 or more.
              j["UnloadingTime"] = 0;
              j["IntervalTime"] = -3;
              j["AnimationSpeed"] = 0;
            }),
       {"config/truck.json: UnloadingTime: expected a number above 0: the truck's timer",
        "config/truck.json: IntervalTime: expected a number above 0",
        "config/truck.json: AnimationSpeed: expected a number above 0: the truck's "
        "animations"}},
      {"misspelt link keys",
       Json("config/app_links.json",
            [](json& j) {
              j["PrivacyPolic"] = "x";
              j["PRIVACYPOLICY"] = "x";
              // Resembles no known key, so the expected text runs straight on to "(line" with no
              // suggestion in between.
              j["zzzUnknown"] = 1;
            }),
       {"config/app_links.json: PRIVACYPOLICY: unknown field; did you mean "
        "\"PrivacyPolicy\"?",
        "config/app_links.json: PrivacyPolic: unknown field; did you mean \"PrivacyPolicy\"?",
        "config/app_links.json: zzzUnknown: unknown field (line"}},
      {"a huge address",
       Json("config/app_links.json",
            [&](json& j) { j["PrivacyPolicy"] = "https://a.example/" + address; }),
       {"config/app_links.json: PrivacyPolicy: the address is 200018 bytes long; a browser "
        "is "
        "handed at most 4096 (line 2)"}},
      {"an address with terminal controls",
       Json("config/app_links.json",
            [](json& j) { j["PrivacyPolicy"] = "https://a.example/\x1b[31m\a\r\xef\xbb\xbf"; }),
       {"config/app_links.json: PrivacyPolicy: expected an http or https address, not "
        "\"https://a.example/\\u001b[31m\\u0007\\r\\ufeff\""}},
      {"a model that is a FIFO",
       Replace("models/items/book.json", [](const fs::path& f) { ::mkfifo(f.c_str(), 0644); }),
       {"models/items/book.json: not a regular file (a FIFO)",
        "config/item_types.json: ItemTypes[6].HintImage: no picture named \"hints/book\" (it "
        "is "
        "drawn from the item model \"items/book\", and "}},
      {"a model that is a folder",
       Replace("models/boxes/suitcase.json", [](const fs::path& f) { fs::create_directory(f); }),
       {"models/boxes/suitcase.json: not a regular file (a folder)",
        "config/boxes.json: BoxSettings[0].Model: no box model named \"boxes/suitcase\" ("}},
      {"a model that links to a device",
       Replace("models/items/keys.json",
               [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }),
       {"models/items/keys.json: not a regular file (a character device)"}},
      {"a model that links to nothing",
       Replace("models/items/keys.json",
               [](const fs::path& f) { fs::create_symlink("gone.json", f); }),
       {"models/items/keys.json: cannot read: a link to a file that does not exist"}},
      {"a model in a link loop",
       Replace("models/items/keys.json",
               [](const fs::path& f) { fs::create_symlink(f.filename(), f); }),
       {"models/items/keys.json: cannot read: a link loop"}},
      {"a missing model",
       Replace("models/items/book.json", [](const fs::path&) {}),
       {"config/item_types.json: ItemTypes[6].HintImage: no picture named \"hints/book\" (it "
        "is "
        "drawn from the item model \"items/book\", and there is no model file ",
        "config/item_types.json: ItemTypes[6].Templates[0]: no item model named "
        "\"items/book\" "
        "(there is no model file "}},
      {"the English table in a link loop",
       Replace("Resources/Localization/English.csv",
               [](const fs::path& f) { fs::create_symlink(f.filename(), f); }),
       {"Resources/Localization/English.csv: cannot read: a link loop"}},
      {"problems in several files",
       [](const fs::path& dir) {
         // Json only builds the change; the trailing (dir) applies it at once. Both files must
         // show up in one report, so reading has to go on past the first bad file.
         Json("config/case_fill.json", [](json& j) { j["Border"] = 1; })(dir);
         Json("scene/stage.json", [](json& j) { j["camra"] = 1; })(dir);
       },
       {"config/case_fill.json: Border: unknown field; did you mean \"border\"?",
        "scene/stage.json: camra: unknown field; did you mean \"camera\"?"}},
  };
  for (const Mutation& c : cases) {
    Reset();
    c.change(dir);
    const content::ContentReport report = Check();
    // The leading line break lets the first error match like the others: each expected text is
    // searched with a break and the folder in front, so it must open a line. Its end is left free,
    // and neither the order of the errors nor additional ones matter.
    std::string errors = "\n";
    for (const std::string& error : report.errors) {
      errors += error + "\n";
    }
    for (const std::string& expected : c.expected) {
      EXPECT_NE(errors.find("\n" + (dir / expected).string()), std::string::npos)
          << c.what << ": no \"" << expected << "\" in\n"
          << errors.substr(0, 2000);
    }
  }
}

// Values that only change the balance load as they are; the balancing report shows them.
TEST_F(AssetProblemsTest, BalanceOnlyValuesLoad) {
  Reset();
  Json("config/levels.json", [](json& j) {
    // The values are extreme but fit their types: 2147483647 is the largest 32-bit whole number,
    // and 1e30 is well within a float's range.
    j["SuccessPoints"] = -10;
    j["FailPoints"] = 2147483647;
    j["SuccessTimeout"] = 1e30;
    j["Levels"][0]["BoxDistance"] = {{"Min", 1e30}, {"Max", 1e30}};
    j["Levels"][1]["BoxTotalItems"] = {{"Min", 0}, {"Max", 0}};
    j["Levels"][2]["BoxTotalItems"] = {{"Min", -5}, {"Max", 2147483647}};
    j["Levels"][3]["OutlawChance"] = {{"Min", 2}, {"Max", 3}};
  })(dir);
  Json("config/truck.json", [](json& j) { j["IntervalTime"] = 1e30; })(dir);
  const content::ContentReport report = Check();
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(report.errors.empty()) << report.errors.front();
  EXPECT_TRUE(report.warnings.empty()) << report.warnings.front();
}

}  // namespace
