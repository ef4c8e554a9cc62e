#include "platform/gl/font_atlas.hpp"

#include <stdexcept>

#include <stb/stb_truetype.h>

#include "engine/file_text.hpp"
#include "platform/gl/font_check.hpp"

namespace gl {

FontAtlas::FontAtlas(const std::filesystem::path& fontFile) : _pixels(kSize * kSize, 0) {
  const engine::FileText read = engine::ReadFileText(fontFile);
  if (!read.ok) {
    throw std::runtime_error(fontFile.string() + ": cannot use the font: " + read.error);
  }
  const std::vector<unsigned char> data(read.text.begin(), read.text.end());
  // stb_truetype reads a font unchecked: a damaged one is refused before it is handed over.
  if (const std::string problem =
          CheckFontForBaking(read.text, {{kFirst, kAsciiCount}, {kLatinFirst, kLatinCount}});
      !problem.empty()) {
    throw std::runtime_error(fontFile.string() + ": cannot use the font: " + problem);
  }
  // Each range is baked below the rows the one before it used.
  std::array<stbtt_bakedchar, kCount> baked{};
  const int asciiRows = stbtt_BakeFontBitmap(data.data(), 0, kBakedHeight, _pixels.data(), kSize,
                                             kSize, kFirst, kAsciiCount, baked.data());
  const int latinRows =
      asciiRows > 0 ? stbtt_BakeFontBitmap(data.data(), 0, kBakedHeight,
                                           _pixels.data() + static_cast<size_t>(asciiRows) * kSize,
                                           kSize, kSize - asciiRows, kLatinFirst, kLatinCount,
                                           baked.data() + kAsciiCount)
                    : 0;
  if (asciiRows <= 0 || latinRows <= 0) {
    throw std::runtime_error(fontFile.string() + ": the font cannot be rasterised");
  }
  const float inv = 1.0f / static_cast<float>(kSize);
  for (int i = 0; i < kCount; ++i) {
    const stbtt_bakedchar& b = baked[static_cast<size_t>(i)];
    const float top = i < kAsciiCount ? 0.0f : static_cast<float>(asciiRows);
    Glyph& g = _glyphs[static_cast<size_t>(i)];
    g.uvMin = glm::vec2(b.x0, b.y0 + top) * inv;
    g.uvMax = glm::vec2(b.x1, b.y1 + top) * inv;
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
  // A hair space is a tenth of the height: narrower than a space, wide enough to group digits.
  _hairSpace.advance = kBakedHeight * 0.1f;
  _solidUv = glm::vec2(static_cast<float>(kSize) - 2.0f) * inv;
}

const FontAtlas::Glyph& FontAtlas::GlyphOf(uint32_t code) const {
  if (code == 0x200A) {
    return _hairSpace;
  }
  if (code == 0xA0) {
    code = ' ';
  }
  if (code >= kFirst && code < kFirst + kAsciiCount) {
    return _glyphs[code - kFirst];
  }
  if (code >= kLatinFirst && code < kLatinFirst + kLatinCount) {
    return _glyphs[kAsciiCount + code - kLatinFirst];
  }
  return _glyphs['?' - kFirst];
}

uint32_t FontAtlas::Decode(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(text[i])); };
  const uint32_t lead = byte(at);
  int extra = 0;
  uint32_t code = lead;
  if (lead >= 0xF0 && lead < 0xF8) {
    extra = 3;
    code = lead & 0x07u;
  } else if (lead >= 0xE0) {
    extra = lead < 0xF0 ? 2 : 0;
    code = lead & 0x0Fu;
  } else if (lead >= 0xC0) {
    extra = 1;
    code = lead & 0x1Fu;
  } else if (lead >= 0x80) {
    ++at;
    return '?';  // a stray continuation byte
  }
  if (lead >= 0xF8) {
    ++at;
    return '?';
  }
  ++at;
  for (int i = 0; i < extra; ++i) {
    if (at >= text.size() || (byte(at) & 0xC0u) != 0x80u) {
      return '?';  // cut short: what follows is read as characters of its own
    }
    code = (code << 6) | (byte(at) & 0x3Fu);
    ++at;
  }
  return code;
}

float FontAtlas::Measure(std::string_view text, float pixelHeight) const {
  float width = 0.0f;
  for (size_t at = 0; at < text.size();) {
    width += GlyphOf(Decode(text, at)).advance;
  }
  return width * pixelHeight / kBakedHeight;
}

}  // namespace gl
