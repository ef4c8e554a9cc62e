#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// How much of a text a message shows before it cuts it.
inline constexpr size_t kQuotedTextLimit = 120;

// A text taken from a file or the command line, as it may stand in a message: in double quotes,
// with control characters, invisible marks (a byte-order mark, zero-width spaces), bytes that are
// not UTF-8 and the quote and backslash themselves escaped, so that nothing reaches the terminal
// but what is written. A text longer than limit bytes is cut there and its length given:
// "https://aaaa..." (10240 bytes).
std::string Quoted(std::string_view text, size_t limit = kQuotedTextLimit);

}  // namespace engine
