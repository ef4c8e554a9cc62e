#include <gtest/gtest.h>

#include <stb/stb_truetype.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The code points of UTF-8 text; an ill-formed byte reads as U+FFFD (never in the font).
std::vector<uint32_t> CodePoints(const std::string& text) {
  std::vector<uint32_t> codes;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      codes.push_back(0xFFFD);
      ++i;
      continue;
    }
    uint32_t code = extra == 0 ? lead : lead & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3Fu);
    }
    codes.push_back(code);
    i += static_cast<size_t>(extra) + 1;
  }
  return codes;
}

// The browser ships the font cut down to what the game draws: every character of every
// localization table and printable ASCII have their glyph in it, and it is a small part of
// the whole font.
TEST(FontSubsetTest, EveryTableCharacterHasItsGlyph) {
  const std::filesystem::path whole =
      std::filesystem::path(BELTSCAN_ASSETS) / "fonts" / "DejaVuSans.ttf";
  std::vector<unsigned char> font = ReadAll(BELTSCAN_FONT_SUBSET);
  ASSERT_GT(font.size(), 1000u) << BELTSCAN_FONT_SUBSET;
  EXPECT_LT(font.size() * 10, std::filesystem::file_size(whole)) << "not cut down";
  stbtt_fontinfo info;
  ASSERT_TRUE(stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0)));

  std::string missing;
  for (uint32_t code = 0x21; code < 0x7F; ++code) {
    if (stbtt_FindGlyphIndex(&info, static_cast<int>(code)) == 0) {
      missing += static_cast<char>(code);
    }
  }
  int checked = 0;
  const auto tables = std::filesystem::path(BELTSCAN_ASSETS) / "Resources" / "Localization";
  for (const auto& entry : std::filesystem::directory_iterator(tables)) {
    const std::vector<unsigned char> bytes = ReadAll(entry.path());
    for (const uint32_t code : CodePoints(std::string(bytes.begin(), bytes.end()))) {
      if (code > 0x20 && stbtt_FindGlyphIndex(&info, static_cast<int>(code)) == 0) {
        missing += " U+" + std::to_string(code) + " in " + entry.path().filename().string();
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 1000);
  EXPECT_EQ(missing, "");
}

}  // namespace
