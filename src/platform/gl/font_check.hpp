#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gl {

// Characters first to first + count - 1.
struct CharacterRange {
  uint32_t first;
  uint32_t count;
};

// stb_truetype trusts every offset inside a font. This walks the font the way its baking does for
// the given characters (table directory, character map, metrics, glyph locations, outlines and
// composite glyphs) and checks every read against the file's size and the table that holds it,
// so that a damaged font is refused instead of read out of bounds. It also refuses what would
// stop stb_truetype on an assertion (character map format 2, point-matched components) and
// outlines that would make rasterising unbounded work (components nested in a loop, glyphs of
// more than a few thousand points or reaching far outside the font's height).
// Returns why the font cannot be used, or "" when stb_truetype may bake the ranges from it.
std::string CheckFontForBaking(std::string_view font, const std::vector<CharacterRange>& ranges);

}  // namespace gl
