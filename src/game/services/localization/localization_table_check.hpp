#pragma once

#include <string>
#include <string_view>
#include <vector>

// Mistakes in a localization table that its format would read without complaint and turn into
// wrong texts: a line that is not UTF-8, a quoted text whose closing quote is missing, text
// after a closing quote; and a line too long for any text on screen.
struct LocalizationTableProblem {
  int line;  // from 1
  std::string what;
  // Past what any table may hold (a line too long), rather than a line that reads wrongly.
  bool beyondBound = false;
};

std::vector<LocalizationTableProblem> CheckLocalizationTable(std::string_view text);
