/*
 * Holds the parts of the option parser that do not depend on the target type: its error messages,
 * the lookup of given names and the layout of a help row. The failing helpers end the parse by
 * throwing, so ParseOptionTable needs no branch after calling them.
 */
#include "app/lib/option_table.hpp"

#include <algorithm>
#include "engine/quoted_text.hpp"

namespace app {

void GivenOption::Bad(const std::string& expected) const {
  throw OptionError(std::string(name) + ": expected " + expected + ", not " +
                    engine::Quoted(Text()));
}

namespace option_detail {

void Unknown(const std::string& arg) {
  throw OptionError("unknown option " + engine::Quoted(arg));
}

void Twice(std::string_view name) {
  throw OptionError(std::string(name) + " is given twice; give it once");
}

void Missing(std::string_view name, std::string_view value) {
  throw OptionError(std::string(name) + " needs a value: " + std::string(name) + " " +
                    std::string(value));
}

void WrongMode(std::string_view name, std::string_view needs, std::string_view refusedFlag) {
  std::string message = std::string(name) + " needs " + std::string(needs);
  if (!refusedFlag.empty()) {
    message += "; it cannot be used with " + std::string(refusedFlag);
  }
  throw OptionError(message);
}

bool Given(const GivenNames& given, std::string_view name) {
  return std::find(given.begin(), given.end(), name) != given.end();
}

std::string HelpRow(std::string_view name, std::string_view value, std::string_view help,
                    size_t column) {
  std::string row = "  " + std::string(name);
  if (!value.empty()) {
    row += " " + std::string(value);
  }
  bool first = true;
  while (true) {
    const size_t end = help.find('\n');
    const std::string_view line = help.substr(0, end);
    // The first line is padded up to column, later ones by column spaces after the last newline.
    // With column 20, "  --seed S" has 10 characters and gets 10 spaces; a longer name still gets
    // one.
    row.resize(first ? std::max(column, row.size() + 1) : row.size() + column, ' ');
    row += line;
    row += '\n';
    first = false;
    if (end == std::string_view::npos) {
      return row;
    }
    help.remove_prefix(end + 1);
  }
}

}  // namespace option_detail

}  // namespace app
