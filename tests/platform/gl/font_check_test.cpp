#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/gl/font_atlas.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kFont = fs::path(BELTSCAN_ASSETS) / "fonts" / "DejaVuSans.ttf";

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Big-endian fields of a font, as its tables store them.
uint32_t Get(const std::string& font, size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) {
    value = (value << 8) | static_cast<uint8_t>(font[at + static_cast<size_t>(i)]);
  }
  return value;
}
void Put(std::string& font, size_t at, int bytes, uint32_t value) {
  for (int i = bytes - 1; i >= 0; --i, value >>= 8) {
    font[at + static_cast<size_t>(i)] = static_cast<char>(value & 0xFF);
  }
}
// The table directory's record of a table.
size_t Record(const std::string& font, const char* tag) {
  for (uint32_t i = 0; i < Get(font, 4, 2); ++i) {
    if (font.compare(12 + 16 * i, 4, tag) == 0) {
      return 12 + 16 * i;
    }
  }
  throw std::logic_error(std::string("the font has no ") + tag);
}
size_t Table(const std::string& font, const char* tag) {
  return Get(font, Record(font, tag) + 8, 4);
}

// Every composite glyph made of itself first: a loop the rasteriser would follow for ever.
void CompositesInALoop(std::string& font) {
  const size_t loca = Table(font, "loca");
  const size_t glyf = Table(font, "glyf");
  const bool longLocations = Get(font, Table(font, "head") + 50, 2) == 1;
  const uint32_t glyphs = Get(font, Table(font, "maxp") + 4, 2);
  for (uint32_t g = 0; g < glyphs; ++g) {
    const size_t at =
        glyf + (longLocations ? Get(font, loca + 4 * g, 4) : 2 * Get(font, loca + 2 * g, 2));
    if (static_cast<int16_t>(Get(font, at, 2)) < 0) {
      Put(font, at + 12, 2, g);
    }
  }
}

// Damaged copies of the shipped font: each stops the start with the file and the reason, where
// stb_truetype alone would read outside the font (or loop) and crash the window.
TEST(FontCheckTest, ADamagedFontIsRefusedWithTheFileAndTheReason) {
  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
    const char* reason;
  };
  const Case cases[] = {
      {"cut short", [](std::string& f) { f.resize(333401); },
       "the table 'glyf' lies outside the file"},
      {"too short for a header", [](std::string& f) { f.resize(11); }, "not a TrueType font"},
      {"a collection", [](std::string& f) { f.replace(0, 4, "ttcf"); },
       "not a TrueType font with TrueType outlines"},
      {"directory past the end", [](std::string& f) { Put(f, 4, 2, 0xFFFF); },
       "the table directory reaches past the end"},
      {"table far away", [](std::string& f) { Put(f, Record(f, "hmtx") + 8, 4, 0xFFFFFF00u); },
       "the table 'hmtx' lies outside the file"},
      {"no glyph locations", [](std::string& f) { f.replace(Record(f, "loca"), 4, "LOCA"); },
       "the font has no 'loca' table"},
      {"character map elsewhere",
       [](std::string& f) {
         const size_t cmap = Table(f, "cmap");
         for (uint32_t i = 0; i < Get(f, cmap + 2, 2); ++i) {
           Put(f, cmap + 4 + 8 * i + 4, 4, 0x7FFFFFF0u);
         }
       },
       "the character map reaches past the end of its table"},
      {"unknown location format", [](std::string& f) { Put(f, Table(f, "head") + 50, 2, 7); },
       "the glyph locations have an unknown format (7)"},
      {"no metrics", [](std::string& f) { Put(f, Table(f, "hhea") + 34, 2, 0); },
       "the font has no horizontal metrics"},
      {"no height",
       [](std::string& f) { Put(f, Table(f, "hhea") + 6, 2, Get(f, Table(f, "hhea") + 4, 2)); },
       "the font's height (ascent minus descent) is 0 units"},
      {"glyph beyond its table",
       [](std::string& f) {
         const size_t loca = Table(f, "loca");
         const uint32_t glyphs = Get(f, Table(f, "maxp") + 4, 2);
         for (uint32_t g = 1; g <= glyphs; ++g) {
           Put(f, loca + 4 * g, 4, 0x00FFFFFFu);  // long locations: the shipped font has them
         }
       },
       "lies outside the 'glyf' table"},
      {"components in a loop", CompositesInALoop, "nests its components too deep (or in a loop)"},
  };
  const std::string shipped = ReadAll(kFont);
  ASSERT_EQ(Get(shipped, Table(shipped, "head") + 50, 2), 1u);
  const fs::path file =
      fs::temp_directory_path() / ("beltscan-font-" + std::to_string(::getpid()) + ".ttf");
  for (const Case& c : cases) {
    std::string font = shipped;
    c.damage(font);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << font;
    try {
      const gl::FontAtlas atlas(file);
      ADD_FAILURE() << c.name << ": the damaged font was used";
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.rfind(file.string() + ": cannot use the font: ", 0), 0u)
          << c.name << ": " << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << c.name << ": " << message;
    }
  }
  fs::remove(file);
  EXPECT_NO_THROW(gl::FontAtlas{kFont});
}

}  // namespace
