#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace gl {

// One glyph placed on screen: its rectangle in pixels (origin bottom left) and its place in the
// atlas (0 to 1, origin top left, as the atlas rows are stored).
struct GlyphQuad {
  glm::vec2 min;
  glm::vec2 max;
  glm::vec2 uvMin;
  glm::vec2 uvMax;
};

// The printable ASCII and Latin-1 glyphs of a TrueType font (enough for English, German, French
// and Spanish texts), rasterised once into a coverage picture.
// A small fully covered block in a corner lets the same picture draw solid rectangles.
class FontAtlas {
 public:
  static constexpr int kSize = 1024;
  static constexpr float kBakedHeight = 48.0f;

  // Throws std::runtime_error naming the file when it cannot be read or is not a font.
  explicit FontAtlas(const std::filesystem::path& fontFile);

  // kSize × kSize coverage values, rows from the top.
  const std::vector<unsigned char>& Pixels() const { return _pixels; }
  // The texture coordinate of a fully covered texel.
  glm::vec2 SolidUv() const { return _solidUv; }

  float Measure(std::string_view text, float pixelHeight) const;
  // Calls emit(GlyphQuad) for each visible glyph of text (UTF-8) whose baseline starts at
  // origin. The hair space (U+200A) and the no-break space are narrow and wide gaps; other
  // characters outside printable ASCII and Latin-1 show as '?'.
  template <class Emit>
  void Layout(std::string_view text, glm::vec2 origin, float pixelHeight, Emit&& emit) const;

 private:
  struct Glyph {
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    glm::vec2 offset{0.0f};  // from the pen to the top left, y down, baked pixels
    glm::vec2 size{0.0f};
    float advance = 0.0f;
  };
  // Printable ASCII, then the Latin-1 letters and signs (U+00A1 to U+00FF).
  static constexpr int kFirst = 32;
  static constexpr int kAsciiCount = 95;
  static constexpr int kLatinFirst = 0xA1;
  static constexpr int kLatinCount = 95;
  static constexpr int kCount = kAsciiCount + kLatinCount;
  const Glyph& GlyphOf(uint32_t code) const;
  // The character starting at text[at], and where the next one starts.
  static uint32_t Decode(std::string_view text, size_t& at);

  std::vector<unsigned char> _pixels;
  std::array<Glyph, kCount> _glyphs{};
  Glyph _hairSpace;
  glm::vec2 _solidUv{0.0f};
};

template <class Emit>
void FontAtlas::Layout(std::string_view text, glm::vec2 origin, float pixelHeight,
                       Emit&& emit) const {
  const float scale = pixelHeight / kBakedHeight;
  float pen = origin.x;
  for (size_t at = 0; at < text.size();) {
    const Glyph& g = GlyphOf(Decode(text, at));
    if (g.size.x > 0.0f && g.size.y > 0.0f) {
      const glm::vec2 topLeft(pen + g.offset.x * scale, origin.y - g.offset.y * scale);
      emit(GlyphQuad{glm::vec2(topLeft.x, topLeft.y - g.size.y * scale),
                     glm::vec2(topLeft.x + g.size.x * scale, topLeft.y), g.uvMin, g.uvMax});
    }
    pen += g.advance * scale;
  }
}

}  // namespace gl
