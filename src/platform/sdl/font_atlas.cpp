/*
 * Bakes a fixed run of characters from a TrueType file into one square, one-byte-per-pixel bitmap,
 * then answers lookups from it. The constructor does all the loading and throws when the font
 * cannot be used. Afterwards GlyphOf and Measure only read the glyph table, and Measure goes
 * through GlyphOf, so both treat unknown characters alike.
 */
#include "platform/sdl/font_atlas.hpp"

#include <stdexcept>

#include <stb/stb_truetype.h>

#include "engine/file_text.hpp"

namespace sdl {

FontAtlas::FontAtlas(const std::filesystem::path& fontFile) : _pixels(kSize * kSize, 0) {
  const engine::FileText read = engine::ReadFileText(fontFile);
  if (!read.ok) {
    throw std::runtime_error(fontFile.string() + ": cannot use the font: " + read.error);
  }
  const std::vector<unsigned char> data(read.text.begin(), read.text.end());
  // The size is checked first because stb_truetype reads the header without being told how long
  // the data is.
  if (data.size() < 12 || stbtt_GetNumberOfFonts(data.data()) <= 0) {
    throw std::runtime_error(fontFile.string() + ": not a TrueType font");
  }
  std::array<stbtt_bakedchar, kCount> baked{};
  const int used = stbtt_BakeFontBitmap(data.data(), 0, kBakedHeight, _pixels.data(), kSize, kSize,
                                        kFirst, kCount, baked.data());
  if (used == 0) {
    throw std::runtime_error(fontFile.string() + ": the font cannot be rasterised");
  }
  const float inv = 1.0f / static_cast<float>(kSize);
  for (int i = 0; i < kCount; ++i) {
    const stbtt_bakedchar& b = baked[static_cast<size_t>(i)];
    Glyph& g = _glyphs[static_cast<size_t>(i)];
    g.uvMin = glm::vec2(b.x0, b.y0) * inv;
    g.uvMax = glm::vec2(b.x1, b.y1) * inv;
    g.offset = glm::vec2(b.xoff, b.yoff);
    g.size = glm::vec2(b.x1 - b.x0, b.y1 - b.y0);
    g.advance = b.xadvance;
  }
  // The glyphs fill the atlas from the top; the bottom right corner stays free for the block.
  for (int y = kSize - 4; y < kSize; ++y) {
    for (int x = kSize - 4; x < kSize; ++x) {
      _pixels[static_cast<size_t>(y * kSize + x)] = 255;
    }
  }
  // The centre of the 4 by 4 block: with a kSize of 512 it covers pixels 508 to 511 and the point
  // is 510/512. Filtering between neighbouring pixels there still reads only 255.
  _solidUv = glm::vec2(static_cast<float>(kSize) - 2.0f) * inv;
}

const FontAtlas::Glyph& FontAtlas::GlyphOf(char c) const {
  const int code = static_cast<unsigned char>(c);
  // Anything outside the baked run is shown as '?'. Text is taken byte by byte, so a UTF-8
  // character of two bytes outside the run becomes two of them.
  const int index = code >= kFirst && code < kFirst + kCount ? code - kFirst : '?' - kFirst;
  return _glyphs[static_cast<size_t>(index)];
}

float FontAtlas::Measure(std::string_view text, float pixelHeight) const {
  float width = 0.0f;
  for (char c : text) {
    width += GlyphOf(c).advance;
  }
  // Advances are in pixels at kBakedHeight: a sum of 60 baked at 32 gives 30 at a pixelHeight of
  // 16.
  return width * pixelHeight / kBakedHeight;
}

}  // namespace sdl
