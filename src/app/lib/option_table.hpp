#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "engine/number_text.hpp"

namespace app {

// A bad option or value; the message names the option and what it takes.
class OptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The one number reader of every command line and page address: the whole text, no spaces, no
// sign where T has none. Floats through the engine's reader (one of the standard libraries the
// game builds with has no floating-point from_chars).
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    return engine::ParseFloat(text, out);
  } else {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
  }
}

template <class T>
std::string NumberText(T value) {
  if constexpr (std::is_floating_point_v<T>) {
    return engine::FloatText(value);
  } else {
    return std::to_string(value);
  }
}

// One option as given: its name and the texts after it, for the reader that checks them.
struct GivenOption {
  std::string_view name;
  std::span<const std::string> values;

  const std::string& Text() const { return values[0]; }
  // Throws "--name: expected what, not "text"".
  [[noreturn]] void Bad(const std::string& expected) const;
  // A number from lo to hi; what names it in the message ("seconds" gives "expected seconds
  // from 0 to 60").
  template <class T>
  T Number(T lo, T hi, std::string_view what = "a whole number") const {
    T value{};
    if (!ParseNumber(Text(), value) || !(value >= lo && value <= hi)) {
      Bad(std::string(what) + " from " + NumberText(lo) + " to " + NumberText(hi));
    }
    return value;
  }
};

// One row of a command's options: everything the parser, --help and the page address know of
// it. Target is the command's options struct.
template <class Target>
struct OptionRow {
  std::string_view name;   // "--levels"
  std::string_view alias;  // another spelling ("-h"), or empty
  // The values' names in the help ("N", "OLD NEW"); each word is one value. Empty: a flag.
  std::string_view value;
  // The help lines after the name column, "\n" between them; empty: left out of --help.
  std::string_view help;
  void (*apply)(Target& target, const GivenOption& given);
  // The mode the option belongs to: with requiredFlag it needs that flag given, with
  // refusedFlag it cannot be given with that one. needs names the mode in the message.
  std::string_view needs = {};
  std::string_view requiredFlag = {};
  std::string_view refusedFlag = {};
  // The browser's address may give it, without the dashes ("?seed=7").
  bool page = false;

  size_t ValueCount() const {
    size_t count = value.empty() ? 0 : 1;
    for (const char c : value) {
      count += c == ' ' ? 1 : 0;
    }
    return count;
  }
};

// The options as given, in order, under their names (an alias under its option's name).
using GivenNames = std::vector<std::string_view>;

namespace option_detail {
[[noreturn]] void Unknown(const std::string& arg);
[[noreturn]] void Twice(std::string_view name);
[[noreturn]] void Missing(std::string_view name, std::string_view value);
[[noreturn]] void WrongMode(std::string_view name, std::string_view needs,
                            std::string_view refusedFlag);
bool Given(const GivenNames& given, std::string_view name);
std::string HelpRow(std::string_view name, std::string_view value, std::string_view help,
                    size_t column);
}  // namespace option_detail

// Applies every option of args to target. Throws OptionError for an unknown option, a missing or
// bad value, an option given twice, or one outside its mode.
template <class Target>
GivenNames ParseOptionTable(std::span<const OptionRow<Target>> table,
                            const std::vector<std::string>& args, Target& target) {
  GivenNames given;
  for (size_t i = 0; i < args.size(); ++i) {
    const OptionRow<Target>* match = nullptr;
    for (const OptionRow<Target>& row : table) {
      if (args[i] == row.name || (!row.alias.empty() && args[i] == row.alias)) {
        match = &row;
      }
    }
    if (match == nullptr) {
      option_detail::Unknown(args[i]);
    }
    if (option_detail::Given(given, match->name)) {
      option_detail::Twice(match->name);
    }
    given.push_back(match->name);
    const size_t count = match->ValueCount();
    if (args.size() - i - 1 < count) {
      option_detail::Missing(match->name, match->value);
    }
    const std::span<const std::string> values(args.data() + i + 1, count);
    match->apply(target, GivenOption{args[i], values});
    i += count;
  }
  for (const OptionRow<Target>& row : table) {
    if (!option_detail::Given(given, row.name)) {
      continue;
    }
    if ((!row.requiredFlag.empty() && !option_detail::Given(given, row.requiredFlag)) ||
        (!row.refusedFlag.empty() && option_detail::Given(given, row.refusedFlag))) {
      option_detail::WrongMode(row.name, row.needs, row.refusedFlag);
    }
  }
  return given;
}

// The option rows of --help, their texts in one column after the longest name and value.
template <class Target>
std::string OptionHelp(std::span<const OptionRow<Target>> table) {
  // At least two spaces between the longest option and its help, as manual-page tools read it.
  size_t column = 0;
  for (const OptionRow<Target>& row : table) {
    if (!row.help.empty()) {
      column = std::max(column, row.name.size() + 1 + row.value.size() + 4);
    }
  }
  std::string text;
  for (const OptionRow<Target>& row : table) {
    if (!row.help.empty()) {
      text += option_detail::HelpRow(row.name, row.value, row.help, column);
    }
  }
  return text;
}

}  // namespace app
