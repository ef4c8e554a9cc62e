/*
 * Runs LocalText against real table files in a temporary directory and checks which language it
 * picks, what it stores and what its lookups answer. Each test first puts the tables in place,
 * then builds an engine whose options name the directory and the system language, and only then
 * asks for the instance. The order matters because the language and its table are settled at
 * start-up. The fixture clears the static localization state before each test and removes the
 * directory afterwards.
 */
#include "game/services/localization/local_text.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace {

namespace fs = std::filesystem;

class LocalTextTest : public ::testing::Test {
 protected:
  // The static state is reset first, so that a table loaded by an earlier test in the same process
  // cannot answer the lookups of this one.
  void SetUp() override {
    LocalText::ResetLocalization();
    // The process id and the test name keep test processes that run side by side out of each
    // other's files. A directory left behind under the same name is removed before the new one is
    // made.
    root = fs::temp_directory_path() /
           ("beltscan-local-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "Localization");
    // The C++ escape leaves a backslash and an n in the file, not a line break, and "blank" has a
    // key without a text. The German table has only "hello", so a test can tell by that one word
    // which table was read.
    Write("English", "key;text\nhello;Hello\nlines;one\\ntwo\nblank;\n");
    Write("German", "key;text\nhello;Hallo\n");
  }
  // The engine goes first, so nothing of it is still running when its resource directory is
  // deleted.
  void TearDown() override {
    engine.reset();
    fs::remove_all(root);
  }
  void Write(const std::string& language, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // an engine reads it. Binary mode keeps the bytes as given.
    std::ofstream(root / "Localization" / (language + ".csv"), std::ios::binary) << text;
  }
  // Tables have to be written or removed before this call. The returned reference is good only
  // while the fixture's engine lives.
  LocalText& Start(engine::SystemLanguage language) {
    engine::EngineOptions options;
    options.resourcesRoot = root;
    options.systemLanguage = language;
    engine = std::make_unique<engine::Engine>(std::move(options));
    return *LocalText::Instance();
  }
  fs::path root;
  std::unique_ptr<engine::Engine> engine;
};

TEST_F(LocalTextTest, TheSystemLanguageIsUsedWhenItHasATable) {
  LocalText& text = Start(engine::SystemLanguage::German);
  EXPECT_EQ(text.Localization(), "German");
  EXPECT_EQ(text.GetTextByKey("hello"), "Hallo");
  EXPECT_EQ(engine->Store().GetString("localization"), "German");
}

// The stored value is the language that was asked for, not the one that was loaded, so it cannot
// be used to tell which table is in use.
TEST_F(LocalTextTest, ALanguageWithoutATableFallsBackToEnglishButStaysStored) {
  LocalText& text = Start(engine::SystemLanguage::Japanese);
  EXPECT_EQ(text.Localization(), "English");
  EXPECT_EQ(text.GetTextByKey("hello"), "Hello");
  EXPECT_EQ(engine->Store().GetString("localization"), "Japanese");
}

TEST_F(LocalTextTest, TheSystemLanguageWinsOverAStoredOneAtCreation) {
  engine::EngineOptions options;
  options.resourcesRoot = root;
  options.systemLanguage = engine::SystemLanguage::German;
  options.store = std::make_unique<engine::MemorySettingsStore>();
  options.store->SetString("localization", "English");
  engine = std::make_unique<engine::Engine>(std::move(options));
  EXPECT_EQ(LocalText::Instance()->GetTextByKey("hello"), "Hallo");
}

// An empty key and an unknown key get different answers. The backslash and n of the file become a
// real line break only on lookup, and GetLocalizations returns the keys of the loaded table, in
// table order.
TEST_F(LocalTextTest, LookupsAnswerEmptyMissingAndLineBreaks) {
  LocalText& text = Start(engine::SystemLanguage::English);
  EXPECT_EQ(text.GetTextByKey(""), "[EMPTY]");
  EXPECT_EQ(text.GetTextByKeyWithLocalize("hello", ""), "[EMPTY]");
  EXPECT_EQ(text.GetTextByKey("nothing"), "[ERROR KEY nothing]");
  // A key whose text cell was empty never entered the table.
  EXPECT_EQ(text.GetTextByKey("blank"), "[ERROR KEY blank]");
  EXPECT_EQ(text.GetTextByKey("lines"), "one\ntwo");
  EXPECT_EQ(text.GetLocalizations(), (std::vector<std::string>{"hello", "lines"}));
}

// The table is read as it stands, mistakes and all; a repeated key is logged once, with the
// file and the line, though start-up reads the table twice.
TEST_F(LocalTextTest, ADoubtfulTableKeepsItsLanguageAndARepeatedKeyIsLoggedOnceWithItsLine) {
  // The quote before the third line's text is never closed, yet the field ends with its line, so
  // the fourth line is still read as an entry. The byte after "Tsch" is not valid UTF-8 and has to
  // come through unchanged.
  Write("German", "key;text\nhello;Hallo\nbye;\"Tsch\xFCss\nhello;Servus\n");
  engine::LogCapture log;
  LocalText& text = Start(engine::SystemLanguage::German);
  EXPECT_EQ(text.Localization(), "German");
  EXPECT_EQ(text.GetTextByKey("hello"), "Hallo");
  EXPECT_EQ(text.GetTextByKey("bye"), "\"Tsch\xFCss");
  const std::string file = (root / "Localization" / "German.csv").string();
  // Lines are counted from one with the header included: header 1, first "hello" 2, "bye" 3,
  // repeated "hello" 4.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file + ":4: Key hello already exist"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

// French has no table and the English fallback is gone too. The library is then an empty optional
// rather than an empty table, and lookups still answer with a marker.
TEST_F(LocalTextTest, WithoutAnEnglishTableEveryLookupIsAnErrorKey) {
  fs::remove(root / "Localization" / "English.csv");
  LocalText& text = Start(engine::SystemLanguage::French);
  EXPECT_FALSE(text.localizationLibrary.has_value());
  EXPECT_EQ(text.GetTextByKey("hello"), "[ERROR KEY hello]");
  EXPECT_FALSE(LocalText::GetLocalizationKeys().has_value());
}

// The new scene is empty, so a LocalText found after the step can only be one that outlived the
// load.
TEST_F(LocalTextTest, TheTableSurvivesASceneLoad) {
  Start(engine::SystemLanguage::German);
  engine->RegisterScene("Game", [](engine::Engine&) {});
  engine->LoadScene("Game");
  engine->Step(0.016f);
  EXPECT_EQ(engine->FindObjectOfType<LocalText>(), LocalText::Instance());
  EXPECT_EQ(LocalText::Instance()->GetTextByKey("hello"), "Hallo");
  EXPECT_EQ(LocalText::GetLocalizationKeys(), (std::vector<std::string>{"hello"}));
}

}  // namespace
