#include "game/services/localization/localization_table_check.hpp"

namespace {

// Far above any text on screen (the shipped lines have at most 75 characters), and a bound on
// what one table makes the game hold and lay out.
constexpr size_t kLongestLine = 1000;

// The length of the UTF-8 sequence at pos, or 0 when it is not a valid one.
size_t Utf8Length(std::string_view text, size_t pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  size_t length = 0;
  unsigned minimum = 0;
  unsigned code = 0;
  if (lead < 0x80) {
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    minimum = 0x80;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    minimum = 0x800;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    minimum = 0x10000;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (pos + length > text.size()) {
    return 0;
  }
  for (size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      return 0;
    }
    code = (code << 6) | (byte(pos + i) & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return 0;
  }
  return length;
}

// Walks the fields of a line as the table reader does and reports the first quoting mistake.
std::string QuotingProblem(std::string_view line) {
  size_t pos = 0;
  int field = 1;
  while (pos < line.size()) {
    if (line[pos] == '"' && line.substr(pos).rfind("\"\"", 0) == 0 &&
        (pos + 2 == line.size() || line[pos + 2] == ';' || line[pos + 2] == '\r')) {
      pos += 2;  // the two-quote field: one quote character
    } else if (line[pos] == '"') {
      size_t i = pos + 1;
      while (i < line.size()) {
        if (line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"') {
          i += 2;
        } else if (line[i] == '"') {
          break;
        } else {
          ++i;
        }
      }
      if (i >= line.size()) {
        return "field " + std::to_string(field) + " opens a quote that is never closed";
      }
      pos = i + 1;
      if (pos < line.size() && line[pos] != ';' && line[pos] != '\r') {
        return "field " + std::to_string(field) +
               " has text after its closing quote (a quote inside a quoted text is written twice)";
      }
    } else {
      while (pos < line.size() && line[pos] != ';') {
        ++pos;
      }
    }
    if (pos < line.size() && line[pos] == ';') {
      ++pos;
    } else if (pos < line.size()) {
      ++pos;  // a carriage return
    }
    ++field;
  }
  return {};
}

}  // namespace

std::vector<LocalizationTableProblem> CheckLocalizationTable(std::string_view text) {
  std::vector<LocalizationTableProblem> problems;
  size_t start = 0;
  int number = 1;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    const std::string_view line = text.substr(start, end - start);
    size_t characters = 0;
    for (size_t i = 0; i < line.size(); ++characters) {
      const size_t length = Utf8Length(line, i);
      if (length == 0) {
        problems.push_back({number, "byte " + std::to_string(i + 1) + " is not UTF-8 text"});
        break;
      }
      i += length;
    }
    if (characters > kLongestLine) {
      problems.push_back(
          {number, "the line holds more than " + std::to_string(kLongestLine) + " characters",
           true});
    }
    if (std::string quoting = QuotingProblem(line); !quoting.empty()) {
      problems.push_back({number, std::move(quoting)});
    }
    start = end + 1;
    ++number;
  }
  return problems;
}
