#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace uikit {

// A stretch of a label's text drawn at one size. size 0 means the label's own font size.
struct TextRun {
  uint32_t begin = 0;
  uint32_t length = 0;
  float size = 0.0f;
};

// Runs a label keeps room for: a text with a few size tags.
inline constexpr size_t kRunRoom = 8;

// Splits text into runs at the <size=N> and </size> tags (N in font units; tags nest), leaving
// the tags out. Anything else, an unclosed or malformed tag included, is plain text. With
// richText false the whole text is one run. Reuses runs' storage.
void ParseRichText(std::string_view text, bool richText, std::vector<TextRun>& runs);

}  // namespace uikit
