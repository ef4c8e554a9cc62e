#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gl/font_atlas.hpp"

namespace {

std::vector<gl::GlyphQuad> Quads(const gl::FontAtlas& atlas, const std::string& text) {
  std::vector<gl::GlyphQuad> quads;
  atlas.Layout(text, glm::vec2(0.0f), 48.0f, [&](const gl::GlyphQuad& q) { quads.push_back(q); });
  return quads;
}

// The localized texts (German, French, Spanish) need the Latin-1 letters.
TEST(FontAtlasLatinTest, Latin1LettersHaveTheirOwnGlyphs) {
  const gl::FontAtlas atlas(std::string(BELTSCAN_ASSETS) + "/fonts/DejaVuSans.ttf");
  const gl::GlyphQuad unknown = Quads(atlas, "?").front();
  for (const std::string letter : {"ä", "ö", "ü", "ß", "Ä", "é", "ç", "ñ", "¿", "«", "ÿ"}) {
    const std::vector<gl::GlyphQuad> quads = Quads(atlas, letter);
    ASSERT_EQ(quads.size(), 1u) << letter;
    EXPECT_NE(quads[0].uvMin, unknown.uvMin) << letter;
    EXPECT_LE(quads[0].uvMax.y, 1.0f) << letter;
  }
  // An umlaut is as wide as its letter; the accents sit above the x-height.
  EXPECT_FLOAT_EQ(atlas.Measure("ä", 48.0f), atlas.Measure("a", 48.0f));
  EXPECT_GT(Quads(atlas, "ä")[0].max.y, Quads(atlas, "a")[0].max.y);
  // Outside the two ranges: still the question mark.
  EXPECT_EQ(Quads(atlas, "Ж")[0].uvMin, unknown.uvMin);
}

}  // namespace
