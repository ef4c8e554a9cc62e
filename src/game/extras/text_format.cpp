/*
 * Fills numbered placeholders in one pass, so braces inside an inserted value are not expanded
 * again.
 */
#include "game/extras/text_format.hpp"

namespace Game {

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  text.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    const size_t close = i + 2;
    if (pattern[i] == '{' && close < pattern.size() && pattern[close] == '}' &&
        pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
      const auto index = static_cast<size_t>(pattern[i + 1] - '0');
      // A number without a value stays as text: with two values "{2}" is copied unchanged, and so
      // is "{10}", having two digits.
      if (index < values.size()) {
        text += *(values.begin() + index);
        i = close;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

}  // namespace Game
