/*
 * Translates the query part of a page address into arguments in command-line form. Each part
 * between ampersands is split at its first equals sign, decoded, looked up among the option rows
 * marked for the page, and appended as a dashed name with its value if it takes one. The first
 * problem ends the work with a message in error and no arguments.
 */
#include "app/lib/query_options.hpp"

#include <algorithm>

#include "app/lib/options.hpp"

namespace app {
namespace {

// The game's option that the page may give under name, or nothing.
const OptionRow<Options>* PageOption(std::string_view name) {
  for (const OptionRow<Options>& row : GameOptionTable()) {
    // Dropping two characters assumes that a page row's name begins with "--".
    if (row.page && row.name.substr(2) == name) {
      return &row;
    }
  }
  return nullptr;
}

std::string PageNames() {
  std::string names;
  for (const OptionRow<Options>& row : GameOptionTable()) {
    if (row.page) {
      names += (names.empty() ? "" : ", ") + std::string(row.name.substr(2));
    }
  }
  return names;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// False for a "%" not followed by two hexadecimal digits.
bool Decode(std::string_view text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%') {
      // The bounds test covers both digits, as the second is read only when the first was valid.
      // "%41" gives 4 * 16 + 1 = 65, "A"; "%4" at the end of the text fails.
      const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
      const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
      if (low < 0) {
        return false;
      }
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += text[i];
    }
  }
  return true;
}

}  // namespace

std::optional<std::vector<std::string>> QueryArguments(std::string_view query, std::string& error) {
  if (!query.empty() && query.front() == '?') {
    query.remove_prefix(1);
  }
  std::vector<std::string> args;
  std::vector<std::string> seen;
  while (!query.empty()) {
    const size_t amp = query.find('&');
    const std::string_view part = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (part.empty()) {
      continue;
    }
    const size_t eq = part.find('=');
    std::string name;
    std::string value;
    // Splitting comes before decoding, so an escaped "%26" or "%3D" stays part of the value
    // instead of acting as a separator.
    if (!Decode(part.substr(0, eq), name) ||
        (eq != std::string_view::npos && !Decode(part.substr(eq + 1), value))) {
      error = "the address has a broken %-escape in \"" + std::string(part) + "\"";
      return std::nullopt;
    }
    const OptionRow<Options>* known = PageOption(name);
    if (known == nullptr) {
      error = "the address option \"" + name + "\" is not known here (" + PageNames() + ")";
      return std::nullopt;
    }
    // The parser would refuse a repeat too, but this message uses the name as the address spells
    // it.
    if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
      error = "the address gives \"" + name + "\" twice";
      return std::nullopt;
    }
    seen.push_back(name);
    args.push_back("--" + name);
    // An empty value, as in "seed=", is passed on for the option's own reader to judge. For a
    // flag, "autoplay" and "autoplay=" are both taken, while "autoplay=1" is refused.
    if (known->ValueCount() > 0) {
      if (eq == std::string_view::npos) {
        error = "the address option \"" + name + "\" needs a value (" + name + "=...)";
        return std::nullopt;
      }
      args.push_back(value);
    } else if (eq != std::string_view::npos && !value.empty()) {
      error = "the address option \"" + name + "\" takes no value";
      return std::nullopt;
    }
  }
  return args;
}

}  // namespace app
