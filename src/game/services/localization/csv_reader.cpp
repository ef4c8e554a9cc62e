#include "game/services/localization/csv_reader.hpp"

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view kLineBreak = "\n";

bool IsFieldEnd(char c) {
  return c == ';' || c == '\r' || c == '\n';
}

// A quoted field at pos: a quote, one or more of (a character other than a quote, or two
// quotes), a closing quote. The repetition is greedy and gives back whole pieces from its end
// until a closing quote follows, so "ab""cd (never closed) still reads as the field ab.
// Answers the length of the match.
std::optional<size_t> QuotedField(std::string_view line, size_t pos) {
  if (pos >= line.size() || line[pos] != '"') {
    return std::nullopt;
  }
  size_t i = pos + 1;
  size_t pieces = 0;
  size_t lastPair = std::string_view::npos;  // where the last two-quote piece starts
  size_t piecesBeforeLastPair = 0;
  while (i < line.size()) {
    if (line[i] != '"') {
      ++i;
    } else if (i + 1 < line.size() && line[i + 1] == '"') {
      lastPair = i;
      piecesBeforeLastPair = pieces;
      i += 2;
    } else {
      break;
    }
    ++pieces;
  }
  if (i < line.size() && pieces > 0) {
    return i + 1 - pos;  // closed by the quote at i
  }
  // Ran to the end of the line: giving back pieces, the first quote found closes the field.
  if (lastPair != std::string_view::npos && piecesBeforeLastPair > 0) {
    return lastPair + 1 - pos;
  }
  return std::nullopt;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  size_t pos = 0;
  while (pos < line.size()) {
    const size_t start = pos;
    if (IsFieldEnd(line[pos])) {
      fields.emplace_back();
    } else if (const std::optional<size_t> quoted = QuotedField(line, pos)) {
      fields.emplace_back(line.substr(pos + 1, *quoted - 2));
      pos += *quoted;
    } else {
      const size_t end =
          std::find_if(line.begin() + static_cast<std::ptrdiff_t>(pos), line.end(), IsFieldEnd) -
          line.begin();
      fields.emplace_back(line.substr(pos, end - pos));
      pos = end;
    }
    if (pos < line.size() && line[pos] == ';') {
      ++pos;
    }
    // A field that took nothing (an empty one before a carriage return) moves on by one
    // character, so a line end of CR LF gives one empty field at the end and no more.
    if (pos == start) {
      ++pos;
    }
  }
  return fields;
}

CSVReader::Grid CSVReader::SplitCsvGrid(std::string_view text) {
  std::vector<std::vector<std::string>> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(kLineBreak, start);
    lines.push_back(SplitCsvLine(text.substr(start, end - start)));
    if (end == std::string_view::npos) {
      break;
    }
    start = end + kLineBreak.size();
  }
  size_t width = 0;
  for (const auto& fields : lines) {
    width = std::max(width, fields.size());
  }
  Grid grid(width, std::vector<std::string>(lines.size() + 1));
  for (size_t y = 0; y < lines.size(); ++y) {
    for (size_t x = 0; x < lines[y].size(); ++x) {
      std::string cell = std::move(lines[y][x]);
      ReplaceAll(cell, "\"\"", "\"");
      grid[x][y] = std::move(cell);
    }
  }
  return grid;
}
