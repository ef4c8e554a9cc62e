/*
 * Checks that Quoted puts a text in quotation marks, escapes control characters, invisible code
 * points and bytes that are not valid UTF-8, and cuts long texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/quoted_text.hpp"

namespace {

struct QuotedCase {
  std::string text;
  std::string shown;
};

TEST(QuotedTextTest, WhatATerminalWouldActOnIsEscapedAndLongTextsAreCut) {
  // Without the length 8, the string would end at its zero byte.
  const QuotedCase cases[] = {
      {"plain", "\"plain\""},
      {"Datenschutzerkl\xC3\xA4rung", "\"Datenschutzerkl\xC3\xA4rung\""},
      {"a\x1b[31mred\a\r\n\t", "\"a\\u001b[31mred\\u0007\\r\\n\\t\""},
      {std::string("nul\0byte", 8), "\"nul\\u0000byte\""},
      {"\xEF\xBB\xBF"
       "2",
       "\"\\ufeff2\""},
      {"zero\xE2\x80\x8Bwidth", "\"zero\\u200bwidth\""},
      {"bad\xFF\xC3", "\"bad\\xFF\\xC3\""},
      {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
      {std::string(200, 'a'), "\"" + std::string(120, 'a') + "...\" (200 bytes)"},
  };
  for (const QuotedCase& c : cases) {
    EXPECT_EQ(engine::Quoted(c.text), c.shown);
  }
  // Three bytes are shown; the note gives the full length, 6.
  EXPECT_EQ(engine::Quoted("abcdef", 3), "\"abc...\" (6 bytes)");
}

}  // namespace
