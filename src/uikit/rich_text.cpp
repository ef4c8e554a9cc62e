/*
 * Scans the text once, closing a run at each recognised tag and starting the next behind it. Runs
 * hold positions in the tagged text, not copies: "a<size=48>bc</size>d" gives {0, 1, 0}, {10, 2,
 * 48} and {19, 1, 0}.
 */
#include "uikit/rich_text.hpp"

#include <algorithm>
#include <array>

namespace uikit {
namespace {

constexpr std::string_view kOpen = "<size=";
constexpr std::string_view kClose = "</size>";

// The value of a size tag that starts at text[at], and the tag's length; 0 when it is none.
size_t ReadOpenTag(std::string_view text, size_t at, float& size) {
  if (text.substr(at, kOpen.size()) != kOpen) {
    return 0;
  }
  size_t i = at + kOpen.size();
  float value = 0.0f;
  bool digits = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10.0f + static_cast<float>(text[i] - '0');
    digits = true;
    ++i;
  }
  if (i < text.size() && text[i] == '.') {
    float scale = 0.1f;
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      value += static_cast<float>(text[i] - '0') * scale;
      scale *= 0.1f;
      digits = true;
    }
  }
  // Needs a digit and the closing bracket; "<size=48.5>" yields 48.5 and length 11. On failure
  // size is left untouched.
  if (!digits || i >= text.size() || text[i] != '>') {
    return 0;
  }
  size = value;
  return i + 1 - at;
}

}  // namespace

void ParseRichText(std::string_view text, bool richText, std::vector<TextRun>& runs) {
  runs.clear();
  if (!richText) {
    if (!text.empty()) {
      runs.push_back({0, static_cast<uint32_t>(text.size()), 0.0f});
    }
    return;
  }
  // Sizes of the open tags; deeper nesting than this reads the innermost kept size.
  std::array<float, 8> stack{};
  size_t depth = 0;
  size_t runStart = 0;
  auto flush = [&](size_t end) {
    // Adjacent tags enclose nothing, so no empty run is stored.
    if (end > runStart) {
      const float size = depth == 0 ? 0.0f : stack[std::min(depth, stack.size()) - 1];
      runs.push_back(
          {static_cast<uint32_t>(runStart), static_cast<uint32_t>(end - runStart), size});
    }
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      float size = 0.0f;
      if (const size_t length = ReadOpenTag(text, i, size)) {
        flush(i);
        if (depth < stack.size()) {
          stack[depth] = size;
        }
        // Counted even when the stack is full, so that each closing tag still pairs with its own
        // opening tag.
        ++depth;
        i += length;
        runStart = i;
        continue;
      }
      // A closing tag with no open one falls through and stays visible as text.
      if (depth > 0 && text.substr(i, kClose.size()) == kClose) {
        flush(i);
        --depth;
        i += kClose.size();
        runStart = i;
        continue;
      }
    }
    ++i;
  }
  flush(text.size());
}

}  // namespace uikit
