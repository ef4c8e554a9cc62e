/*
 * Checks how semicolon-separated text becomes a localization table, one stage at a time.
 * SplitCsvLine cuts a single line into fields, SplitCsvGrid lays those fields out as columns of
 * rows, and ParseLocalizeFile turns the grid into a LocalizationLibrary. Quotes are handled in two
 * stages: the line splitter removes the enclosing pair and the grid halves the doubled ones, so a
 * change to either stage shows up in the other's expectations. The last group runs all three
 * stages on whole texts and also counts logged errors.
 */
#include "game/services/localization/csv_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.hpp"
#include "game/services/localization/local_text.hpp"

namespace {

using Fields = std::vector<std::string>;

// The name becomes the suffix of the generated test's name, so it has to be unique and made of
// letters, digits or underscores.
struct LineCase {
  const char* name;
  std::string line;
  Fields fields;
};

class SplitCsvLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(SplitCsvLineTest, CutsTheFieldsOfOneLine) {
  EXPECT_EQ(CSVReader::SplitCsvLine(GetParam().line), GetParam().fields);
}

// A semicolon ends a field but does not start another at the end of the line: "a;" gives one
// field, while "a;b\r" gives three, because the carriage return ends "b" and leaves an empty field
// behind it.
INSTANTIATE_TEST_SUITE_P(
    TableFormat, SplitCsvLineTest,
    ::testing::Values(
        LineCase{"Plain", "hello;Hi", {"hello", "Hi"}},
        LineCase{"QuotedSemicolon", "greet;\"Hi; there\"", {"greet", "Hi; there"}},
        // The doubled quote stays doubled in the line's fields; the grid makes it one.
        LineCase{"DoubledQuote", "q;\"say \"\"hi\"\"\"", {"q", "say \"\"hi\"\""}},
        LineCase{"TwoQuoteField", "k;\"\"", {"k", "\"\""}},
        LineCase{"EmptyMiddleField", "a;;B", {"a", "", "B"}},
        LineCase{"CarriageReturnEnd", "a;b\r", {"a", "b", ""}},
        LineCase{"TrailingSemicolon", "a;", {"a"}}, LineCase{"OnlySemicolon", ";", {""}},
        LineCase{"EmptyLine", "", {}},
        LineCase{"QuotesInsideUnquoted", "k;say \"hi\"", {"k", "say \"hi\""}},
        // Never closed: an unquoted field, quote included.
        LineCase{"UnclosedQuote", "k;\"open", {"k", "\"open"}},
        // Never closed after a doubled quote: the greedy field gives back to its last pair.
        LineCase{"UnclosedAfterPair", "k;\"ab\"\"cd", {"k", "ab", "\"cd"}},
        LineCase{"TextAfterClosingQuote", "k;\"a\"b", {"k", "a", "b"}},
        LineCase{"BackslashNKept", "k;one\\ntwo", {"k", "one\\ntwo"}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// The grid is indexed by column first, then row. The longest line has three fields, so there are
// three columns; three lines plus one spare row make each column four long. Cells that a short
// line does not reach are empty strings, so [1][2] beside "bye" can be read without a bounds
// check.
TEST(SplitCsvGridTest, GridHasTheLongestLinesWidthAndOneRowMoreThanLines) {
  const CSVReader::Grid grid = CSVReader::SplitCsvGrid("key;text\nhello;Hi;Hallo\nbye");
  ASSERT_EQ(grid.size(), 3u);
  for (const auto& column : grid) {
    EXPECT_EQ(column.size(), 4u);
  }
  EXPECT_EQ(grid[0][1], "hello");
  EXPECT_EQ(grid[2][1], "Hallo");
  EXPECT_EQ(grid[0][2], "bye");
  EXPECT_EQ(grid[1][2], "");
  EXPECT_EQ(grid[0][3], "");
}

// A field written as two quotes is not an empty text: the line splitter leaves both quotes in
// place and the grid then makes them one.
TEST(SplitCsvGridTest, PairsOfQuotesBecomeOneAndTheTwoQuoteFieldIsAQuote) {
  const CSVReader::Grid grid = CSVReader::SplitCsvGrid("key;text\nq;\"say \"\"hi\"\"\"\nk;\"\"");
  EXPECT_EQ(grid[1][1], "say \"hi\"");
  EXPECT_EQ(grid[1][2], "\"");
}

// The edge cases of the table format, read through to the table.
class ParseLocalizeFileTest : public ::testing::Test {
 protected:
  LocalizationLibrary Parse(const std::string& text) {
    return LocalText::ParseLocalizeFile(CSVReader::SplitCsvGrid(text));
  }
  // Find answers null for an unknown key; the marker keeps that apart from every text these tables
  // hold.
  std::string TextOf(const LocalizationLibrary& library, const std::string& key) {
    const std::string* text = library.Find(key);
    return text != nullptr ? *text : "<none>";
  }
  // GoogleTest builds a new fixture for each test, so the error counts start from zero every time.
  engine::LogCapture log;
};

// Row 0 is skipped whatever it holds, so a table without a header line would lose its first entry.
TEST_F(ParseLocalizeFileTest, TheHeaderIsNeverAnEntry) {
  const LocalizationLibrary library = Parse("key;text\nhello;Hi");
  EXPECT_EQ(library.Count(), 1u);
  EXPECT_EQ(TextOf(library, "hello"), "Hi");
  EXPECT_FALSE(library.ContainsKey("key"));
}

TEST_F(ParseLocalizeFileTest, QuotedTextsKeepSemicolonsAndOneQuoteOfEachPair) {
  const LocalizationLibrary library =
      Parse("key;text\ngreet;\"Hi; there\"\nq;\"say \"\"hi\"\"\"\ntwo;\"\"");
  EXPECT_EQ(TextOf(library, "greet"), "Hi; there");
  EXPECT_EQ(TextOf(library, "q"), "say \"hi\"");
  EXPECT_EQ(TextOf(library, "two"), "\"");
}

// Each carriage return adds an empty field at the end of its line, which makes the grid one column
// wider. The parser passes over empty cells without logging, so the entries come out the same.
TEST_F(ParseLocalizeFileTest, CarriageReturnLineEndsChangeNothing) {
  const LocalizationLibrary crlf = Parse("key;text\r\nhello;Hi\r\nbye;Bye\r\n");
  const LocalizationLibrary lf = Parse("key;text\nhello;Hi\nbye;Bye\n");
  EXPECT_EQ(crlf.Entries(), lf.Entries());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// The line gives the cells "a", "" and "B". The empty second cell does not count as the text, so
// the third one is taken.
TEST_F(ParseLocalizeFileTest, AnEmptyColumnIsSkippedAndTheNextOneIsTheText) {
  EXPECT_EQ(TextOf(Parse("key;text\na;;B"), "a"), "B");
}

// The first data line has a text but no key, the second a key but no text. Neither is an error,
// and only "ok" is left.
TEST_F(ParseLocalizeFileTest, EmptyKeysAndEmptyTextsAreSkippedSilently) {
  const LocalizationLibrary library = Parse("key;text\n;orphan\nblank;\nok;Fine");
  EXPECT_EQ(library.Count(), 1u);
  EXPECT_EQ(TextOf(library, "ok"), "Fine");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ParseLocalizeFileTest, ADuplicateKeyLogsOneLineAndKeepsTheFirstText) {
  const LocalizationLibrary library = Parse("key;text\nhello;First\nhello;Second");
  EXPECT_EQ(TextOf(library, "hello"), "First");
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Key hello already exist"));
}

// Each filled cell after the key is added under that same key. "Hi" goes in first, then "Hallo"
// and "Salut" are both refused as duplicates, which makes two errors for one line.
TEST_F(ParseLocalizeFileTest, ASecondTextColumnCountsAsADuplicate) {
  const LocalizationLibrary library = Parse("key;text\nhello;Hi;Hallo;Salut");
  EXPECT_EQ(TextOf(library, "hello"), "Hi");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

// The keys are out of alphabetical order on purpose: a sorted or hashed container behind Entries
// would fail here.
TEST_F(ParseLocalizeFileTest, EntriesKeepTheOrderOfTheTable) {
  const LocalizationLibrary library = Parse("key;text\nz;1\na;2\nm;3");
  ASSERT_EQ(library.Count(), 3u);
  EXPECT_EQ(library.Entries()[0].first, "z");
  EXPECT_EQ(library.Entries()[1].first, "a");
  EXPECT_EQ(library.Entries()[2].first, "m");
}

}  // namespace
