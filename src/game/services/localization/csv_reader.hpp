#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits the semicolon-separated localization tables.
class CSVReader {
 public:
  // grid[x][y] is field x of line y, with each pair of double quotes made one. Every column has
  // one row more than the text has lines; cells beyond a line's last field are empty.
  using Grid = std::vector<std::vector<std::string>>;

  // Lines are cut at each line feed; a carriage return before it stays with the line.
  static Grid SplitCsvGrid(std::string_view text);
  // The fields of one line, left to right; a quoted field's value is the text between its
  // outer quotes, its doubled quotes still doubled.
  static std::vector<std::string> SplitCsvLine(std::string_view line);
};
