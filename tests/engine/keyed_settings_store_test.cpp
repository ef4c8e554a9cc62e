/*
 * Checks a settings store that keeps its values as one JSON text under a single key of a text
 * storage. The store loads when it is constructed and writes on Flush, so a test plants or
 * inspects raw text in the in-memory storage and builds a second store to see what a later run
 * would read. Text that cannot be read is first copied to another key; if that copy fails, the
 * store refuses to write, so the old text is not lost.
 */
#include "engine/keyed_settings_store.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/json_text.hpp"
#include "engine/log.hpp"

namespace {

// A page's local storage in memory; a full quota refuses every write.
class MemoryTextStorage : public engine::TextStorage {
 public:
  std::optional<std::string> Get(const std::string& key) override {
    auto it = texts.find(key);
    return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  bool Set(const std::string& key, const std::string& text, std::string& error) override {
    // A refused write changes nothing in the map and gives its reason in error, which the store's
    // log message repeats.
    if (full) {
      error = "the quota is exceeded";
      return false;
    }
    texts[key] = text;
    return true;
  }
  std::map<std::string, std::string> texts;
  // Tests switch this on and off to make writes fail at a chosen moment.
  bool full = false;
};

TEST(KeyedSettingsStoreTest, FlushWritesTheJsonOfPrefsUnderOneKeyThatTheNextLoadReads) {
  MemoryTextStorage storage;
  {
    // The last argument becomes the end of the key for a copy kept aside; here the text is
    // readable, so it goes unused.
    engine::KeyedSettingsStore store(storage, "beltscan.prefs", "1");
    store.SetInt("CurrentLevel", 2);
    // The quotes inside the value check that it is escaped on writing and restored on loading.
    store.SetString("Money", "780 \"coins\"");
    ASSERT_TRUE(store.Flush());
  }
  ASSERT_EQ(storage.texts.size(), 1u);
  EXPECT_EQ(storage.texts["beltscan.prefs"],
            engine::WriteFlatJsonObject({{"CurrentLevel", 2}, {"Money", "780 \"coins\""}}));
  engine::KeyedSettingsStore again(storage, "beltscan.prefs", "2");
  EXPECT_EQ(again.GetInt("CurrentLevel"), 2);
  EXPECT_EQ(again.GetString("Money"), "780 \"coins\"");
  EXPECT_TRUE(again.MovedAside().empty());
}

TEST(KeyedSettingsStoreTest, UnreadableTextIsKeptAsideAndReportedBeforeAnythingIsWritten) {
  MemoryTextStorage storage;
  const std::string broken = "{\"CurrentLevel\": 4,\n \"Money\": }";
  storage.texts["beltscan.prefs"] = broken;
  engine::LogCapture log;
  engine::KeyedSettingsStore store(storage, "beltscan.prefs", "1700000000");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "line 2, column 11"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "beltscan.prefs.unreadable-1700000000"));
  EXPECT_EQ(store.MovedAside(), "beltscan.prefs.unreadable-1700000000");
  EXPECT_EQ(storage.texts[store.MovedAside()], broken);
  // The 4 stood before the error and could have been read, but an unreadable text gives no values
  // at all.
  EXPECT_FALSE(store.HasKey("CurrentLevel"));
  store.SetInt("CurrentLevel", 1);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(engine::KeyedSettingsStore(storage, "beltscan.prefs", "2").GetInt("CurrentLevel"), 1);
  // The flush replaced the text under the main key, and the copy must come through it unchanged.
  EXPECT_EQ(storage.texts[store.MovedAside()], broken);
}

TEST(KeyedSettingsStoreTest, ALeadingByteOrderMarkIsSkipped) {
  MemoryTextStorage storage;
  storage.texts["beltscan.prefs"] = "\xEF\xBB\xBF{\"CurrentLevel\": 6}";
  engine::KeyedSettingsStore store(storage, "beltscan.prefs", "1");
  EXPECT_EQ(store.GetInt("CurrentLevel"), 6);
  EXPECT_TRUE(store.MovedAside().empty());
}

TEST(KeyedSettingsStoreTest, UnreadableTextThatCannotBeKeptAsideIsNeverOverwritten) {
  MemoryTextStorage storage;
  storage.texts["beltscan.prefs"] = "not json";
  // Set before the store is built, because the constructor is what tries to save the copy.
  storage.full = true;
  engine::LogCapture log;
  engine::KeyedSettingsStore store(storage, "beltscan.prefs", "1");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nothing will be stored this run"));
  EXPECT_NE(store.Problem().find("could not be kept aside"), std::string::npos);
  // There is room again, but the store decided at load time: Flush goes on failing, since writing
  // would destroy the one remaining text.
  storage.full = false;
  store.SetInt("CurrentLevel", 3);
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(storage.texts["beltscan.prefs"], "not json");
  EXPECT_EQ(storage.texts.size(), 1u);
}

TEST(KeyedSettingsStoreTest, RefusedWriteReportsFailureAndKeepsTheLastFlushedText) {
  MemoryTextStorage storage;
  engine::KeyedSettingsStore store(storage, "beltscan.prefs", "1");
  store.SetInt("CurrentLevel", 2);
  ASSERT_TRUE(store.Flush());
  storage.full = true;
  store.SetInt("CurrentLevel", 3);
  engine::LogCapture log;
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the quota is exceeded"));
  storage.full = false;
  // A new store reads the storage and not the first store's memory, so it finds the flushed 2
  // rather than the refused 3.
  EXPECT_EQ(engine::KeyedSettingsStore(storage, "beltscan.prefs", "2").GetInt("CurrentLevel"), 2);
}

TEST(KeyedSettingsStoreTest, ValueOfTheWrongKindMakesTheTextUnreadableAndEachCopyKeepsItsKey) {
  MemoryTextStorage storage;
  // Names the kind a key must have; a text under CurrentLevel then makes a well-formed JSON text
  // count as unreadable.
  const engine::StoredKinds kinds{{"CurrentLevel", engine::StoredKind::Int}};
  const std::string wrong = "{\"CurrentLevel\": \"two\"}";
  for (int run = 0; run < 2; ++run) {
    // Planted again in the second run, so both loads meet the same unreadable text.
    storage.texts["beltscan.prefs"] = wrong;
    engine::LogCapture log;
    // Both runs pass "5", so the second finds the copy's key taken and has to add "-2" instead of
    // replacing the first copy.
    engine::KeyedSettingsStore store(storage, "beltscan.prefs", "5", kinds);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "expected a whole number, not a text"));
    EXPECT_EQ(store.MovedAside(),
              run == 0 ? "beltscan.prefs.unreadable-5" : "beltscan.prefs.unreadable-5-2");
    EXPECT_FALSE(store.HasKey("CurrentLevel"));
    ASSERT_TRUE(store.Flush());
  }
  EXPECT_EQ(storage.texts["beltscan.prefs.unreadable-5"], wrong);
  EXPECT_EQ(storage.texts["beltscan.prefs.unreadable-5-2"], wrong);
}

}  // namespace
