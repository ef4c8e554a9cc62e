/*
 * Checks the shipped localization tables against each other, against the keys the scene and the
 * code use, and against the game scene run in German. The shipped files are parsed with the game's
 * own reader while the log is captured. Further tests write small tables into a temporary folder
 * and compare what content::CheckLocalizationTables reports as errors, warnings and repeated keys.
 * LocalText holds its state statically, so tests that build an engine reset it first.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "content/content_error.hpp"
#include "content/localization_check.hpp"
#include "content/scene/game_content.hpp"
#include "content/scene/game_scene.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/core/extensions.hpp"
#include "game/services/localization/code_text_keys.hpp"
#include "game/services/localization/csv_reader.hpp"
#include "game/services/localization/local_text.hpp"
#include "game/services/localization/localization_table_check.hpp"
#include "game/services/localization/ui_localization.hpp"
#include "uikit/world_label.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets(BELTSCAN_ASSETS);
const fs::path kTables = kAssets / "Resources" / "Localization";

// Binary mode keeps line ends and odd bytes as they are in the file. A file that cannot be opened
// gives an empty string.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// Every shipped table, parsed: its keys, and what parsing logged.
struct Table {
  std::string language;
  std::set<std::string> keys;
  std::vector<LocalizationTableProblem> problems;
  size_t errors = 0;
};

// Takes each entry of the folder for a table and its file name without the extension for the
// language, so German.csv becomes "German".
std::vector<Table> ShippedTables() {
  std::vector<Table> tables;
  for (const auto& entry : fs::directory_iterator(kTables)) {
    Table table;
    table.language = entry.path().stem().string();
    const std::string text = Read(entry.path());
    table.problems = CheckLocalizationTable(text);
    // Has to exist before the parse, and is new for each table, so the count below holds this
    // table's errors alone.
    engine::LogCapture log;
    const LocalizationLibrary library = LocalText::ParseLocalizeFile(CSVReader::SplitCsvGrid(text));
    table.errors = log.Count(engine::LogLevel::Error);
    for (const auto& [key, value] : library.Entries()) {
      table.keys.insert(key);
    }
    tables.push_back(std::move(table));
  }
  // A directory is listed in no fixed order; sorting keeps the order of failure messages the same
  // from run to run.
  std::sort(tables.begin(), tables.end(),
            [](const Table& a, const Table& b) { return a.language < b.language; });
  return tables;
}

// The keys the labels of the game scene carry, as built from the shipped assets.
std::set<std::string> SceneKeys() {
  // A language loaded by an earlier test in this process would otherwise still be in place.
  LocalText::ResetLocalization();
  engine::EngineOptions options;
  options.resourcesRoot = kAssets / "Resources";
  engine::Engine engine(std::move(options));
  content::RegisterGameScene(engine, content::LoadGameContent(engine, kAssets));
  engine.LoadScene(content::kGameSceneName);
  engine.Step(1.0f / 60.0f);
  std::set<std::string> keys;
  for (UILocalization* label : Extensions::FindObjectsOfTypeAll<UILocalization>()) {
    // The labels belong to the engine, which is gone when this function returns, so the keys are
    // collected as strings.
    keys.insert(label->Key());
  }
  return keys;
}

TEST(LocalizationTablesTest, EnglishAndAtLeastTwoMoreLanguagesShipWholeTables) {
  const std::vector<Table> tables = ShippedTables();
  std::vector<std::string> languages;
  for (const Table& table : tables) {
    languages.push_back(table.language);
    EXPECT_TRUE(engine::LanguageFromName(table.language).has_value())
        << table.language << " is not a language name of the engine";
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(table.problems.empty()) << table.language << ":" << table.problems.front().line
                                        << ": " << table.problems.front().what;
    EXPECT_EQ(table.errors, 0u) << table.language << " has a key twice";
  }
  EXPECT_GE(tables.size(), 3u);
  EXPECT_NE(std::find(languages.begin(), languages.end(), "English"), languages.end());
  EXPECT_NE(std::find(languages.begin(), languages.end(), "German"), languages.end());
}

TEST(LocalizationTablesTest, EveryKeyTheGameUsesIsInEveryTable) {
  std::set<std::string> used = SceneKeys();
  // The settings panel alone has six labels; the interface adds its own.
  EXPECT_GE(used.size(), 6u);
  // Added after the size check, so that the six keys must come from the labels of the scene.
  used.insert(kCodeTextKeys.begin(), kCodeTextKeys.end());
  for (const Table& table : ShippedTables()) {
    for (const std::string& key : used) {
      EXPECT_TRUE(table.keys.count(key)) << table.language << " lacks " << key;
    }
  }
}

TEST(LocalizationTablesTest, TheGameSceneInGermanShowsTheBoardTitleInGerman) {
  // The board over the belts is a label in the hall, not on the canvas: it follows the table too.
  LocalText::ResetLocalization();
  engine::EngineOptions options;
  options.resourcesRoot = kAssets / "Resources";
  options.systemLanguage = engine::SystemLanguage::German;
  engine::Engine engine(std::move(options));
  content::RegisterGameScene(engine, content::LoadGameContent(engine, kAssets));
  engine.LoadScene(content::kGameSceneName);
  engine.Step(1.0f / 60.0f);
  std::vector<std::string> texts;
  for (uikit::WorldLabel* label : Extensions::FindObjectsOfTypeAll<uikit::WorldLabel>()) {
    texts.push_back(label->Text());
  }
  // Both directions count: the German title has to be there, and no label may still show the
  // English one.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "VERBOTEN"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "FORBIDDEN"), texts.end());
  // Keeps the German texts from reaching tests that run later in this process.
  LocalText::ResetLocalization();
}

TEST(LocalizationTablesTest, EveryTableHasTheKeysOfTheEnglishOneAndNoOthers) {
  const std::vector<Table> tables = ShippedTables();
  const auto english = std::find_if(tables.begin(), tables.end(),
                                    [](const Table& t) { return t.language == "English"; });
  // The iterator is dereferenced below, so the test has to stop here when there is no English
  // table.
  ASSERT_NE(english, tables.end());
  for (const Table& table : tables) {
    // Comparing the sets as a whole catches a missing key as well as a surplus one.
    EXPECT_EQ(table.keys, english->keys) << table.language;
  }
}

// A folder of tables: a whole English one and a German one of the same keys, plus the line of
// the case.
class TableLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder.
    root = fs::temp_directory_path() / ("beltscan-table-lines-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Localization");
    for (std::string_view key : kCodeTextKeys) {
      // These keys serve as their own text, as in "settings_on;settings_on", so a case can tell at
      // once whether the first text of a key was kept.
      whole += std::string(key) + ";" + std::string(key) + "\n";
    }
    std::ofstream(root / "Localization" / "English.csv") << whole;
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
  std::string whole = "key;text\nstart_button;START\n";
};

// One case of the test below. An empty line is a case of its own: instead of gaining a doubtful
// line, the German table loses its start_button line.
struct TableLine {
  const char* line;     // added at the end of the German table
  const char* warning;  // what the check says first of it, after "German.csv:LINE"; "" for nothing
  size_t said;          // how many things it says
  const char* key;      // a key the table still holds, with its text
  const char* text;
};

TEST_F(TableLinesTest, EachDoubtfulLineIsAWarningWithFileAndLineAndTheTableIsKept) {
  // Fields and bytes are counted from 1, bytes from the start of the line: "bytes;ab" fills 1 to
  // 8, so \xff is byte 9. Inside a quoted field a doubled quote stands for one quote, which is how
  // the title keeps its quotes.
  const TableLine cases[] = {
      {"ok;\"a; b\"", "", 0, "ok", "a; b"},
      {"title;\"\"\"Pause\"\"\"", "", 0, "title", "\"Pause\""},
      {"bad;\"open", ": field 2 opens a quote that is never closed; the line is read as it stands",
       1, "bad", "\"open"},
      // The text after the quote is a second text of the key, which the reader ignores.
      {"greet;\"Hallo\" jetzt", ": field 2 has text after its closing quote", 2, "greet", "Hallo"},
      {"bytes;ab\xff\xfe", ": byte 9 is not UTF-8 text; the line is read as it stands", 1, "bytes",
       "ab\xff\xfe"},
      {"settings_on;AN again", ": Key settings_on already exist", 1, "settings_on", "settings_on"},
      {"", ": lacks 1 key: \"start_button\" (shown as \"[ERROR KEY ...]\")", 1, "settings_off",
       "settings_off"},
  };
  for (const TableLine& c : cases) {
    std::string german = whole;
    if (std::string(c.line).empty()) {
      // 19 is the length of the line taken out: 12 for the key, 1 for the semicolon, 5 for START
      // and 1 for the line break.
      german.erase(german.find("start_button;START\n"), 19);
      german += "\n";
    }
    const std::string line = std::to_string(std::count(german.begin(), german.end(), '\n') + 1);
    german += std::string(c.line) + "\n";
    const fs::path file = root / "Localization" / "German.csv";
    std::ofstream(file, std::ios::trunc) << german;
    const content::TablesReport report = content::CheckLocalizationTables(root);
    EXPECT_TRUE(report.errors.empty()) << c.line;
    // The expected count covers both lists together. Warnings go first, so front() is a repeated
    // key only when there is no warning.
    std::vector<std::string> said = report.warnings;
    said.insert(said.end(), report.repeated.begin(), report.repeated.end());
    ASSERT_EQ(said.size(), c.said) << c.line << ": " << (said.empty() ? "" : said.front());
    if (c.said > 0) {
      // The keys a table lacks are the table's, not a line's.
      const std::string place = file.string() + (std::string(c.line).empty() ? "" : ":" + line);
      // Position 0 means the message has to begin with the file and line; it may go on after the
      // expected words.
      EXPECT_EQ(said.front().find(place + c.warning), 0u) << c.line << ": " << said.front();
    }
    // Parses the same text directly, to show that the table still gives its texts in spite of the
    // doubtful line. For settings_on the first text wins over "AN again".
    const LocalText::ParsedTable table = LocalText::ParseTable(CSVReader::SplitCsvGrid(german));
    const std::string* text = table.library.Find(c.key);
    ASSERT_NE(text, nullptr) << c.line;
    EXPECT_EQ(*text, c.text) << c.line;
  }
}

TEST_F(TableLinesTest, WithoutAReadableEnglishTableTheStartStops) {
  fs::remove(root / "Localization" / "English.csv");
  content::TablesReport report = content::CheckLocalizationTables(root);
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_NE(report.errors[0].find("English.csv: the English localization table is missing"),
            std::string::npos);
  // The target is relative to the link's own folder, so the link leads to itself and opening it
  // never reaches a file. The real file had to be removed first, as a link cannot be created over
  // an existing name.
  fs::create_symlink("English.csv", root / "Localization" / "English.csv");
  report = content::CheckLocalizationTables(root);
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_NE(report.errors[0].find("English.csv: cannot read: a link loop"), std::string::npos)
      << report.errors[0];
}

// A line may hold 1,000 characters (counted as characters, not bytes); one more is refused.
TEST(LocalizationTablesTest, ALineLongerThanAnyTextOnScreenIsRefused) {
  const fs::path root = fs::temp_directory_path() / ("beltscan-long-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Localization");
  std::string longest = "long;";
  // "long;" gives 5 characters and the loop adds 995 more of two bytes each: 1,000 characters in
  // 1,995 bytes. A check that counted bytes would refuse this line.
  while (longest.size() < 5 + 2 * 995) {
    longest += "\xC3\xA9";  // é, two bytes
  }
  std::ofstream(root / "Localization" / "English.csv") << "key;text\n" << longest << "\nok;Fine\n";
  EXPECT_TRUE(content::CheckLocalizationTables(root).errors.empty());
  // The exclamation mark is character 1,001. The line also moves from second to third place, which
  // the expected "English.csv:3" confirms.
  std::ofstream(root / "Localization" / "English.csv") << "key;text\nok;Fine\n" << longest << "!\n";
  const content::TablesReport report = content::CheckLocalizationTables(root);
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_NE(report.errors[0].find("English.csv:3: the line holds more than 1000 characters"),
            std::string::npos)
      << report.errors[0];
  fs::remove_all(root);
}

}  // namespace
