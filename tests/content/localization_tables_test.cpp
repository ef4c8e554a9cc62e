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

std::vector<Table> ShippedTables() {
  std::vector<Table> tables;
  for (const auto& entry : fs::directory_iterator(kTables)) {
    Table table;
    table.language = entry.path().stem().string();
    const std::string text = Read(entry.path());
    table.problems = CheckLocalizationTable(text);
    engine::LogCapture log;
    const LocalizationLibrary library = LocalText::ParseLocalizeFile(CSVReader::SplitCsvGrid(text));
    table.errors = log.Count(engine::LogLevel::Error);
    for (const auto& [key, value] : library.Entries()) {
      table.keys.insert(key);
    }
    tables.push_back(std::move(table));
  }
  std::sort(tables.begin(), tables.end(),
            [](const Table& a, const Table& b) { return a.language < b.language; });
  return tables;
}

// The keys the labels of the game scene carry, as built from the shipped assets.
std::set<std::string> SceneKeys() {
  LocalText::ResetLocalization();
  engine::EngineOptions options;
  options.resourcesRoot = kAssets / "Resources";
  engine::Engine engine(std::move(options));
  content::RegisterGameScene(engine, content::LoadGameContent(engine, kAssets));
  engine.LoadScene(content::kGameSceneName);
  engine.Step(1.0f / 60.0f);
  std::set<std::string> keys;
  for (UILocalization* label : Extensions::FindObjectsOfTypeAll<UILocalization>()) {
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
  EXPECT_NE(std::find(texts.begin(), texts.end(), "VERBOTEN"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "FORBIDDEN"), texts.end());
  LocalText::ResetLocalization();
}

TEST(LocalizationTablesTest, EveryTableHasTheKeysOfTheEnglishOneAndNoOthers) {
  const std::vector<Table> tables = ShippedTables();
  const auto english = std::find_if(tables.begin(), tables.end(),
                                    [](const Table& t) { return t.language == "English"; });
  ASSERT_NE(english, tables.end());
  for (const Table& table : tables) {
    EXPECT_EQ(table.keys, english->keys) << table.language;
  }
}

TEST(LocalizationTablesTest, ABrokenEnglishTableStopsTheStartNamingFileAndLine) {
  const fs::path root = fs::temp_directory_path() / ("beltscan-tables-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Localization");
  std::ofstream(root / "Localization" / "English.csv") << "key;text\nok;Fine\nbad;\"open\n";
  try {
    content::CheckDefaultLocalization(root);
    ADD_FAILURE() << "no error";
  } catch (const content::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("English.csv:3: field 2 opens a quote"), std::string::npos)
        << e.what();
  }
  fs::remove(root / "Localization" / "English.csv");
  EXPECT_THROW(content::CheckDefaultLocalization(root), content::ContentError);
  fs::remove_all(root);
}

// A line may hold 1,000 characters (counted as characters, not bytes); one more is refused.
TEST(LocalizationTablesTest, ALineLongerThanAnyTextOnScreenIsRefused) {
  const fs::path root = fs::temp_directory_path() / ("beltscan-long-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Localization");
  std::string longest = "long;";
  while (longest.size() < 5 + 2 * 995) {
    longest += "\xC3\xA9";  // é, two bytes
  }
  std::ofstream(root / "Localization" / "English.csv") << "key;text\n" << longest << "\nok;Fine\n";
  EXPECT_NO_THROW(content::CheckDefaultLocalization(root));
  std::ofstream(root / "Localization" / "English.csv") << "key;text\nok;Fine\n" << longest << "!\n";
  try {
    content::CheckDefaultLocalization(root);
    ADD_FAILURE() << "no error";
  } catch (const content::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("English.csv:3: the line holds more than 1000 characters"),
              std::string::npos)
        << e.what();
  }
  fs::remove_all(root);
}

}  // namespace
